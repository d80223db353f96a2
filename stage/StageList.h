#pragma once
// An ordered list of counted handles that the stage walks every frame (an
// area map's actors, items and bullets). What the objects do while the list
// is being walked cannot upset the walk: an entry appended during a walk is
// visited later in the same walk; an entry taken out (by the walk or by
// clear) has its handle released at once but is unlinked only when the
// outermost walk ends; and the visited object lives until its visit returns.
#include <cstddef>
#include <list>
#include <vector>

#include "engine/Handle.h"

template <class T> class StageList {
 public:
  StageList() = default;
  StageList(const StageList&) = delete;
  StageList& operator=(const StageList&) = delete;

  void push_back(const Handle<T>& entry) { entries_.push_back(entry); }
  // The last entry appended (possibly already released).
  const Handle<T>& back() const { return entries_.back(); }
  // The first live entry; the list must not be empty.
  const Handle<T>& front() const {
    for (const Handle<T>& entry : entries_)
      if (entry) return entry;
    return entries_.front();
  }
  std::size_t size() const {
    std::size_t live = 0;
    for (const Handle<T>& entry : entries_)
      if (entry) ++live;
    return live;
  }
  bool empty() const { return size() == 0; }
  // Shares of the live entries, in order: they stay alive and in this order
  // whatever the list does later.
  std::vector<Handle<T>> Snapshot() const {
    std::vector<Handle<T>> live;
    for (const Handle<T>& entry : entries_)
      if (entry) live.push_back(entry);
    return live;
  }
  // Releases every entry.
  void clear() {
    for (Handle<T>& entry : entries_) entry.Release();
    Compact();
  }

  // Visits every live entry in order; visit(T&) answers true to take the
  // entry out of the list.
  template <class Visit> void Walk(Visit visit) {
    WalkGuard guard(*this);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!*it) continue;
      const Handle<T> visited = *it;
      if (visit(*visited)) it->Release();
    }
  }
  // Visits every live entry in order: visit(T&).
  template <class Visit> void ForEach(Visit visit) {
    Walk([&visit](T& object) {
      visit(object);
      return false;
    });
  }

 private:
  struct WalkGuard {
    explicit WalkGuard(StageList& list) : list(list) { ++list.walks_; }
    ~WalkGuard() {
      --list.walks_;
      list.Compact();
    }
    StageList& list;
  };

  // Unlinks the released entries unless a walk is going on.
  void Compact() {
    if (walks_ == 0) entries_.remove_if([](const Handle<T>& entry) { return !entry; });
  }

  std::list<Handle<T>> entries_;
  int walks_ = 0;
};
