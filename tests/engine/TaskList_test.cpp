/*
 * Checks how TaskList orders and removes tasks, using LogTask to record every update, draw and
 * removal in one shared log so each test can compare the exact sequence. Update passes run tasks
 * by their unsigned update key, and draw passes run them by their draw key, where 0 means never
 * drawn. Tasks marked dead are removed when a pass reaches them. The last tests check that
 * TaskManager publishes itself in gTaskManager only while it lives, and check a default
 * Controller.
 */
#include "engine/TaskList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Controller.h"
#include "engine/TaskManager.h"

namespace {

using Log = std::vector<std::string>;

// Writes "U", "D" or "R" (update, draw, removal) and its name to a log, and
// runs an optional action in its update.
class LogTask : public Task {
 public:
  // The log is held by reference, so it must outlive the task.
  LogTask(Log& log, std::string name, std::uint32_t update, std::uint32_t draw)
      : Task(update, draw), log_(log), name_(std::move(name)) {}
  void Update() override {
    log_.push_back("U" + name_);
    if (onUpdate) onUpdate();
  }
  void Draw() override { log_.push_back("D" + name_); }
  void OnRemove() override { log_.push_back("R" + name_); }
  // Runs after the log entry, so a test can kill tasks or add new ones in the middle of a pass.
  std::function<void()> onUpdate;

 private:
  Log& log_;
  std::string name_;
};

// As signed numbers 0x80000000 would sort first; here "d" runs last in updates and "a" draws last,
// so both keys compare unsigned.
TEST(TaskList, RunsByUnsignedKeyWithEqualKeysInInsertionOrder) {
  Log log;
  TaskList list;
  list.Add(new LogTask(log, "a", 5, 0x80000000u));
  list.Add(new LogTask(log, "b", 1, 1));
  list.Add(new LogTask(log, "c", 5, 0));  // never drawn
  list.Add(new LogTask(log, "d", 0x80000000u, 0x10000000u));
  list.Add(new LogTask(log, "e", 5, 1));
  // Five tasks were added, but "c" has draw key 0, so only four are counted.
  EXPECT_EQ(list.DrawCount(), 4u);

  list.Update();
  list.Draw();
  EXPECT_EQ(log, (Log{"Ub", "Ua", "Uc", "Ue", "Ud", "Db", "De", "Dd", "Da"}));
  log.clear();
  // A second pass gives the same order, so running a pass does not reorder the list.
  list.Update();
  EXPECT_EQ(log, (Log{"Ub", "Ua", "Uc", "Ue", "Ud"}));
}

TEST(TaskList, AddSetsTheWeakSelfHandle) {
  Log log;
  TaskList list;
  Handle<LogTask> task = list.Add(new LogTask(log, "a", 1, 1));
  EXPECT_EQ(*task.CountWord(), 0x10003u);  // update set, draw set, ours; self
  Handle<Task> self;
  self.AssignFromWeak(task->self);
  EXPECT_EQ(self.Get(), task.Get());
}

// Trace: "a" kills itself and "c"; "b" kills "a" again; "c" is reached dead and removed with "Rc".
// "a" was already behind the pass, so it waits until the next update, where "Ra" comes before
// "Ub".
TEST(TaskList, DeadTasksAreDroppedOnceWhenEachPassReachesThem) {
  Log log;
  TaskList list;
  Handle<LogTask> first = list.Add(new LogTask(log, "a", 1, 1));
  Handle<LogTask> second = list.Add(new LogTask(log, "b", 2, 2));
  Handle<LogTask> third = list.Add(new LogTask(log, "c", 3, 3));
  first->onUpdate = [&] {
    first->dead = 1;  // kills itself
    third->dead = 1;  // kills a later task
  };
  second->onUpdate = [&] { first->dead = 1; };

  list.Update();
  EXPECT_EQ(log, (Log{"Ua", "Ub", "Rc"}));  // the later task goes in this pass
  log.clear();
  list.Draw();  // the dead are not drawn, and not told twice
  EXPECT_EQ(log, (Log{"Db"}));
  log.clear();
  list.Update();
  EXPECT_EQ(log, (Log{"Ra", "Ub"}));
  EXPECT_EQ(list.UpdateCount(), 1u);
  EXPECT_EQ(list.DrawCount(), 1u);
  EXPECT_EQ(*first.CountWord(), 0x10001u);  // only our handle is left
}

// "equal" goes after the existing key-5 tasks and "greater" after them, so both run in this pass.
// "smaller" lands before the running task and first runs in the next pass.
TEST(TaskList, TasksAddedDuringAPassRunThenUnlessTheirKeyIsSmaller) {
  Log log;
  TaskList list;
  Handle<LogTask> adder = list.Add(new LogTask(log, "a", 5, 0));
  list.Add(new LogTask(log, "b", 5, 0));
  bool added = false;
  adder->onUpdate = [&] {
    // Adding only once keeps the second pass's log to one set of added tasks.
    if (added) return;
    added = true;
    list.Add(new LogTask(log, "equal", 5, 0));
    list.Add(new LogTask(log, "greater", 6, 0));
    list.Add(new LogTask(log, "smaller", 4, 0));
  };
  list.Update();
  EXPECT_EQ(log, (Log{"Ua", "Ub", "Uequal", "Ugreater"}));
  log.clear();
  list.Update();
  EXPECT_EQ(log, (Log{"Usmaller", "Ua", "Ub", "Uequal", "Ugreater"}));
}

// Only the task with a nonzero draw key is told and marked dead; "hidden" stays alive and only the
// test's handle refers to it.
TEST(TaskList, DestroyingTheListMarksAndTellsOnlyDrawnTasks) {
  Log log;
  Handle<LogTask> drawn, hidden;
  {
    TaskList list;
    drawn = list.Add(new LogTask(log, "drawn", 1, 1));
    hidden = list.Add(new LogTask(log, "hidden", 1, 0));
  }
  EXPECT_EQ(log, (Log{"Rdrawn"}));
  EXPECT_TRUE(drawn->IsDead());
  EXPECT_FALSE(hidden->IsDead());
  EXPECT_EQ(*hidden.CountWord(), 0x10001u);
}

// The manager's destructor removes its remaining tasks, so "Ra" is logged after the scope ends.
TEST(TaskManager, PublishesItselfWhileItLives) {
  Log log;
  {
    TaskManager manager;
    EXPECT_EQ(gTaskManager, &manager);
    manager.Add(new LogTask(log, "a", 1, 1));
    gTaskManager->Update();
    gTaskManager->Draw();
  }
  EXPECT_EQ(gTaskManager, nullptr);
  EXPECT_EQ(log, (Log{"Ua", "Da", "Ra"}));
}

TEST(Controller, APlainControllerHoldsNoButtonAndIsNeverDrawn) {
  Controller controller;
  EXPECT_EQ(controller.updateOrder, 1u);
  EXPECT_EQ(controller.drawOrder, 0u);
  for (int button = 0; button < Controller::kButtonCount; ++button)
    EXPECT_FALSE(controller.IsDown(button) || controller.IsPressed(button) || controller.IsReleased(button));
  EXPECT_FALSE(controller.IsAnyDown());
}

}  // namespace
