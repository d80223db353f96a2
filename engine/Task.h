#pragma once
// Anything updated once per logic frame and, optionally, drawn once per
// displayed frame. Tasks are owned by TaskLists through counted handles.
#include <cstdint>

#include "engine/Handle.h"

class Task {
 public:
  // drawOrder 0: never drawn.
  Task(std::uint32_t updateOrder, std::uint32_t drawOrder);
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task();

  virtual void Update() {}
  virtual void Draw() {}
  // Called once when the task is dropped from a list's update pass (or when
  // its list is destroyed while the task is drawn).
  virtual void OnRemove() {}

  bool IsDead() const { return dead != 0; }

  WeakHandle<Task> self;  // set by TaskList::Add
  std::uint8_t dead = 0;  // 1 kills the task
  std::uint32_t updateOrder;
  std::uint32_t drawOrder;
};
