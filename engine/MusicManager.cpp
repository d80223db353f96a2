/*
 * Runs the music manager. Tracks are decoded once into a cache keyed by path. Play builds a stream
 * buffer twice the track's half-buffer size, primes it, and hands it with the track to a worker
 * thread. Stop, Pause and Resume end or restart that worker. stream_, current_ and currentPath_
 * are set and dropped together, and worker_ is non-null only while a worker runs.
 */
#include "engine/MusicManager.h"

#include "engine/ArchiveTable.h"
#include "engine/FileReader.h"
#include "engine/MusicFile.h"
#include "engine/MusicStream.h"

MusicManager* gMusicManager = nullptr;

MusicManager::MusicManager(AudioDevice& device, bool enabled) : device_(device), enabled_(enabled) {
  gMusicManager = this;
  MountDatArchive("Music.dat");
  // Empties gMusicFile, so a copy loaded before the archive was mounted is not reused by the first
  // decode.
  MusicFileClose(nullptr);
  LoadMusicList();
}

MusicManager::~MusicManager() {
  Stop();
  loops_.clear();
  tracks_.clear();
  if (gMusicManager == this) gMusicManager = nullptr;
}

void MusicManager::LoadMusicList() {
  loops_.clear();
  FileReader reader;
  if (reader.Open(kMusicListPath) != 0) return;
  ByteBuffer text = reader.GetData();
  ParseMusicList(text.Data(), text.Size(), loops_);
}

void MusicManager::Preload(const std::string& path) {
  if (!enabled_ || tracks_.count(path) != 0) return;
  auto track = std::make_shared<MusicTrack>();
  if (!DecodeMusicFile(path, track->format, track->pcm)) return;
  const std::uint32_t length = track->pcm.Size();
  LoopSpan wanted{0, length};
  auto listed = loops_.find(path);
  if (listed != loops_.end()) {
    const std::uint32_t rate = track->format.bytesPerSecond;
    wanted = LoopSpan{LoopPointBytes(listed->second.startMs, rate), LoopPointBytes(listed->second.endMs, rate)};
    // A listed end of 0 means the track's end; e.g. a record 2000,0 at 176400 bytes/s loops from
    // byte 352800 to the end.
    if (wanted.end == 0) wanted.end = length;
  }
  track->loop = ClampLoop(wanted, length, track->HalfBuffer());
  tracks_[path] = track;
}

void MusicManager::Play(const std::string& path) {
  if (!enabled_) return;
  // The previous worker has ended before any new stream is made.
  Stop();
  Preload(path);
  auto cached = tracks_.find(path);
  if (cached == tracks_.end()) return;
  std::shared_ptr<MusicTrack> track = cached->second;
  std::shared_ptr<StreamBuffer> stream = device_.CreateStreamBuffer(track->format, 2 * track->HalfBuffer(), path);
  // On a failed buffer or priming nothing is kept, and the earlier stream is already stopped.
  if (!stream || !PrimeMusicStream(*stream, *track)) return;
  stream_ = stream;
  current_ = track;
  currentPath_ = path;
  StartWorker();
}

void MusicManager::Stop() {
  if (!enabled_ || !stream_) return;
  stream_->Stop();
  EndWorker();
  DropStream();
}

void MusicManager::Pause() {
  if (!enabled_ || !worker_) return;
  // Pause keeps stream_ and current_, so Resume can start a new worker on the same buffer.
  stream_->Stop();
  EndWorker();
}

void MusicManager::Resume() {
  // Needs a kept stream and no worker: only after Pause, or after EndWorker kept the stream.
  if (!enabled_ || !stream_ || worker_) return;
  StartWorker();
}

void MusicManager::ClearPreloaded() { tracks_.clear(); }

const MusicTrack* MusicManager::CachedTrack(const std::string& path) const {
  auto cached = tracks_.find(path);
  return cached == tracks_.end() ? nullptr : cached->second.get();
}

void MusicManager::StartWorker() {
  // Signals left from before (a stop, a start) must not reach the new worker.
  stream_->ClearWakes();
  stream_->Play(true);
  // The lambda holds its own shared pointers, so the stream and track outlive a worker that is
  // abandoned after a timed-out join.
  worker_ = StartWorkerThread([stream = stream_, track = current_] { RunMusicStream(*stream, *track); });
  // A thread that fails to start leaves nothing playing or kept.
  if (!worker_) {
    stream_->Stop();
    DropStream();
  }
}

void MusicManager::EndWorker() {
  if (!worker_) return;
  stream_->WakeStopped();
  // Waits at most kWorkerJoinMs for the worker to see the wake and return.
  const bool ended = worker_->Join(kWorkerJoinMs);
  worker_.reset();
  if (!ended) {
    // The cache entry goes too, so a later Play decodes a fresh track instead of sharing the one
    // the abandoned worker still uses.
    tracks_.erase(currentPath_);
    DropStream();
  }
}

void MusicManager::DropStream() {
  stream_.reset();
  current_.reset();
  currentPath_.clear();
}
