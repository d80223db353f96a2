#pragma once
// Owner of the main task list, whose passes the main loop runs.
#include <memory>

#include "engine/TaskList.h"

class TaskManager {
 public:
  TaskManager();  // publishes itself in gTaskManager
  TaskManager(const TaskManager&) = delete;
  TaskManager& operator=(const TaskManager&) = delete;
  virtual ~TaskManager();  // destroys the main list, then clears gTaskManager

  template <class T> Handle<T> Add(T* task) { return list_->Add(task); }
  void Update() { list_->Update(); }
  void Draw() { list_->Draw(); }
  TaskList& List() { return *list_; }

 private:
  std::unique_ptr<TaskList> list_;
};

extern TaskManager* gTaskManager;
