/*
 * Owns the main task list and publishes itself in gTaskManager while alive.
 */
#include "engine/TaskManager.h"

TaskManager* gTaskManager = nullptr;

TaskManager::TaskManager() : list_(new TaskList) { gTaskManager = this; }

TaskManager::~TaskManager() {
  list_.reset();
  gTaskManager = nullptr;
}
