#include "engine/TaskList.h"

TaskList::~TaskList() { Clear(); }

void TaskList::Clear() {
  for (auto& entry : drawSet_) {
    entry.second->dead = 1;
    entry.second->OnRemove();
  }
  drawSet_.clear();
  updateSet_.clear();
}

void TaskList::Insert(const Handle<Task>& task) {
  task->self.Assign(task);
  // multimap inserts after every equal key, which keeps insertion order.
  updateSet_.emplace(task->updateOrder, task);
  if (task->drawOrder != 0) drawSet_.emplace(task->drawOrder, task);
}

void TaskList::Update() {
  for (auto it = updateSet_.begin(); it != updateSet_.end();) {
    Task* task = it->second.Get();
    if (task->IsDead()) {
      task->OnRemove();
      it = updateSet_.erase(it);
    } else {
      task->Update();
      ++it;  // looked up only now, so tasks inserted by Update are seen
    }
  }
}

void TaskList::Draw() {
  for (auto it = drawSet_.begin(); it != drawSet_.end();) {
    if (it->second->IsDead()) {
      it = drawSet_.erase(it);
    } else {
      it->second->Draw();
      ++it;
    }
  }
}
