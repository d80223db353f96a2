/*
 * Stores the two sort keys by which TaskList orders its update and draw passes.
 */
#include "engine/Task.h"

Task::Task(std::uint32_t updateKey, std::uint32_t drawKey) : updateOrder(updateKey), drawOrder(drawKey) {}

Task::~Task() = default;
