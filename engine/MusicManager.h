#pragma once
// Background music (gMusicManager): Ogg Vorbis tracks decoded whole on first
// use and cached, played one at a time through a two-second stream buffer
// that a worker thread refills, each looping forever between the loop points
// of the music list "Music\MusicDataList.mdl" (or over its whole length).
// Everything here runs on the main thread except the worker, which only
// touches the stream buffer and the playing track.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/MusicList.h"
#include "engine/MusicTrack.h"
#include "engine/WorkerThread.h"

class MusicManager {
 public:
  static constexpr const char* kMusicListPath = "Music\\MusicDataList.mdl";
  // How long the main thread waits for a worker it has told to end.
  static constexpr std::uint32_t kWorkerJoinMs = 2000;

  // Mounts "Music.dat" and reads the music list; publishes gMusicManager.
  // The device must outlive the manager; with enabled false nothing plays.
  MusicManager(AudioDevice& device, bool enabled);
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;
  virtual ~MusicManager();

  void LoadMusicList();
  // Decodes and caches a track; a missing or undecodable file caches nothing.
  void Preload(const std::string& path);
  // Stops what plays and starts the track from its beginning.
  void Play(const std::string& path);
  // Stops the stream and its worker and lets the buffer go. Safe with
  // nothing playing.
  void Stop();
  // Stops the stream where it is (the pause menu); Resume goes on from there.
  void Pause();
  // Plays a paused stream again; nothing when the stream is not paused.
  void Resume();
  // Empties the track cache (the playing track lives on while it plays).
  void ClearPreloaded();

  bool IsEnabled() const { return enabled_; }
  bool IsPlaying() const { return worker_ != nullptr; }
  const MusicLoopTable& LoopTable() const { return loops_; }
  // The cached track of a path (null when not cached).
  const MusicTrack* CachedTrack(const std::string& path) const;
  // The track of the stream, playing or paused (null when stopped).
  const MusicTrack* StreamTrack() const { return current_.get(); }

 private:
  void StartWorker();
  // Wakes the worker as the buffer has stopped and waits for it to end. A
  // worker that does not end in time keeps its stream and track alive on its
  // own; they are dropped here, so that no second worker ever shares them.
  void EndWorker();
  void DropStream();

  AudioDevice& device_;
  bool enabled_;
  MusicLoopTable loops_;
  std::map<std::string, std::shared_ptr<MusicTrack>> tracks_;
  std::string currentPath_;
  std::shared_ptr<MusicTrack> current_;
  std::shared_ptr<StreamBuffer> stream_;
  std::unique_ptr<WorkerThread> worker_;
};

extern MusicManager* gMusicManager;
