// Background decoding of start-up files (see platform/prefetch.h). A couple of
// worker threads take queued files in order; a load that needs a file nobody has
// started decodes it itself instead of waiting, and one that needs a file being
// decoded waits for it. Workers make no SDL call: they read, decode and allocate.
#include "platform/prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace sdl {
namespace {

struct PrefetchConfig {
  unsigned maxThreads;
};
#ifdef __EMSCRIPTEN__
constexpr PrefetchConfig kPrefetch = {0};  // the browser build runs without threads
#else
constexpr PrefetchConfig kPrefetch = {2};
#endif

enum class Kind { Picture, Sound };

struct Job {
  Kind kind = Kind::Picture;
  std::string path;
  bool started = false, done = false, taken = false, dropped = false;
  PictureFile picture;
  SoundFile sound;
};

void Run(Job* job, std::unique_lock<std::mutex>* lock);

struct Pool {
  std::mutex mutex;
  std::condition_variable finished;
  std::deque<Job> jobs;  // a deque keeps references valid as jobs are added
  size_t next = 0;       // first job no worker has looked at
  unsigned running = 0;
  std::vector<std::thread> threads;

  ~Pool() { Stop(); }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      next = jobs.size();
    }
    for (std::thread& t : threads) t.join();
    threads.clear();
    jobs.clear();
    next = 0;
    running = 0;
  }
};
Pool g_pool;

// Decodes `job` with the lock released, then stores the result.
void Run(Job* job, std::unique_lock<std::mutex>* lock) {
  job->started = true;
  lock->unlock();
  PictureFile picture;
  SoundFile sound;
  if (job->kind == Kind::Picture) {
    picture = ReadPictureFile(job->path);
  } else {
    sound = ReadSoundFile(job->path);
  }
  lock->lock();
  if (!job->dropped) {
    job->picture = std::move(picture);
    job->sound = std::move(sound);
  }
  job->done = true;
  g_pool.finished.notify_all();
}

void Work() {
  std::unique_lock<std::mutex> lock(g_pool.mutex);
  while (g_pool.next < g_pool.jobs.size()) {
    Job& job = g_pool.jobs[g_pool.next++];
    if (!job.started && !job.dropped) Run(&job, &lock);
  }
  --g_pool.running;
}

void Queue(Kind kind, const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  for (const std::string& path : paths) {
    const bool queued = std::any_of(g_pool.jobs.begin(), g_pool.jobs.end(), [&](const Job& j) {
      return j.kind == kind && j.path == path && !j.taken;
    });
    if (queued) continue;
    Job job;
    job.kind = kind;
    job.path = path;
    g_pool.jobs.push_back(std::move(job));
  }
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned want = std::min(kPrefetch.maxThreads, cores);
  while (g_pool.running < want && g_pool.next < g_pool.jobs.size()) {
    try {
      g_pool.threads.emplace_back(Work);
    } catch (const std::system_error&) {
      break;  // no thread: each load decodes its own file, as without a prefetch
    }
    ++g_pool.running;
  }
}

// Finds the job, waits for it or runs it here, and marks it handed over.
Job* Take(Kind kind, const std::string& path, std::unique_lock<std::mutex>* lock) {
  for (Job& job : g_pool.jobs) {
    if (job.kind != kind || job.path != path || job.taken || job.dropped) continue;
    job.taken = true;
    if (!job.started) Run(&job, lock);
    g_pool.finished.wait(*lock, [&] { return job.done; });
    return &job;
  }
  return nullptr;
}

}  // namespace

bool TakePrefetchedPicture(const std::string& path, PictureFile* out) {
  std::unique_lock<std::mutex> lock(g_pool.mutex);
  Job* job = Take(Kind::Picture, path, &lock);
  if (!job) return false;
  *out = std::move(job->picture);
  job->picture = PictureFile{};
  return true;
}

bool TakePrefetchedSound(const std::string& path, SoundFile* out) {
  std::unique_lock<std::mutex> lock(g_pool.mutex);
  Job* job = Take(Kind::Sound, path, &lock);
  if (!job) return false;
  *out = std::move(job->sound);
  job->sound = SoundFile{};
  return true;
}

void DropPrefetchedSounds() {
  std::lock_guard<std::mutex> lock(g_pool.mutex);
  for (Job& job : g_pool.jobs) {
    if (job.kind != Kind::Sound) continue;
    job.dropped = true;
    job.sound = SoundFile{};
  }
}

void ShutdownPrefetch() {
  g_pool.Stop();
}

void QueuePictures(const std::vector<std::string>& paths) {
  Queue(Kind::Picture, paths);
}

void QueueSounds(const std::vector<std::string>& paths) {
  Queue(Kind::Sound, paths);
}

}  // namespace sdl
}  // namespace plat
