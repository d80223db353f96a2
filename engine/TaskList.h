#pragma once
// Two ordered sets of tasks, one walked by the update pass and one by the
// draw pass. Keys are unsigned and ascending; equal keys keep insertion order.
// A dead task is dropped when a pass reaches it.
#include <cstdint>
#include <map>

#include "engine/Handle.h"
#include "engine/Task.h"

class TaskList {
 public:
  TaskList() = default;
  TaskList(const TaskList&) = delete;
  TaskList& operator=(const TaskList&) = delete;
  // Marks every drawn task dead and calls its OnRemove, then releases all.
  virtual ~TaskList();

  // Empties the list as its destruction does: drawn tasks are marked dead
  // and told, then every handle is released.
  void Clear();

  // Takes a newly made task (no handle may hold it yet) and returns a handle.
  template <class T> Handle<T> Add(T* task) {
    Handle<T> handle(task);
    Insert(Handle<Task>(handle));
    return handle;
  }

  // Updates every live task in update order; dead ones get OnRemove and go.
  // Tasks added during the pass with a key not below the current one run in
  // this same pass.
  void Update();
  // Draws every live task in draw order; dead ones are dropped silently.
  void Draw();

  std::size_t UpdateCount() const { return updateSet_.size(); }
  std::size_t DrawCount() const { return drawSet_.size(); }

 private:
  using TaskSet = std::multimap<std::uint32_t, Handle<Task>>;
  void Insert(const Handle<Task>& task);

  TaskSet updateSet_;
  TaskSet drawSet_;
};
