// Saves in the browser's storage: the save folder is an IndexedDB-backed folder
// (Emscripten's IDBFS). Files are written there as anywhere else (with the same
// write-and-rename); each save is then copied into IndexedDB. Copies never run
// two at once: a save made during one is copied when it ends.
#include <emscripten.h>

#include <string>

#include "platform/web.h"

namespace plat::web {
namespace {

enum class Storage { Loading, Ready, Refused };

struct StorageState {
  Storage state = Storage::Loading;
  bool flushing = false, flushAgain = false, lastFlushFailed = false;
  int flushes = 0;  // finished, for the page's tests
};
StorageState g_storage;

EM_JS(void, qm_mount_saves, (const char* folder), {
  var path = UTF8ToString(folder);
  try {
    FS.mkdir(path);
  } catch (e) {
  }
  try {
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, function(err) {
          if (err) console.warn("quillomere: the browser's storage is not available: " + err);
          _qm_web_saves_loaded(err ? 0 : 1);
        });
  } catch (e) {
    console.warn("quillomere: the browser's storage is not available: " + e);
    _qm_web_saves_loaded(0);
  }
});

EM_JS(void, qm_flush_saves, (), {
  FS.syncfs(
      false, function(err) {
        if (err)
          console.warn("quillomere: the save could not be kept in the browser's storage: " + err);
        _qm_web_saves_flushed(err ? 0 : 1);
      });
});

void StartFlush() {
  g_storage.flushing = true;
  qm_flush_saves();
}

}  // namespace

void MountSaveFolder(const std::string& folder) {
  g_storage = StorageState{};
  qm_mount_saves(folder.c_str());
}

bool SaveFolderReady() {
  return g_storage.state != Storage::Loading;
}

bool SaveStorageUsable() {
  return g_storage.state == Storage::Ready && !g_storage.lastFlushFailed;
}

void FlushSaveFolder() {
  if (g_storage.state != Storage::Ready) return;
  if (g_storage.flushing) {
    g_storage.flushAgain = true;
    return;
  }
  StartFlush();
}

}  // namespace plat::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void qm_web_saves_loaded(int ok) {
  using plat::web::g_storage;
  using plat::web::Storage;
  g_storage.state = ok ? Storage::Ready : Storage::Refused;
  plat::web::ReportToPage("storage", ok ? "ready" : "refused");
}

EMSCRIPTEN_KEEPALIVE void qm_web_saves_flushed(int ok) {
  using plat::web::g_storage;
  g_storage.flushing = false;
  g_storage.lastFlushFailed = !ok;
  ++g_storage.flushes;
  plat::web::ReportToPage("flushes", std::to_string(g_storage.flushes));
  if (g_storage.flushAgain) {
    g_storage.flushAgain = false;
    plat::web::StartFlush();
  }
}

}  // extern "C"
