#include "engine/platform/storage.h"
#include "engine/platform/excerpt.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "engine/platform/storage_flush.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "epoch-lanes";

struct StorageState {
  std::mutex folderMutex;
  fs::path folderOverride;
  // Serialises changes to files so two writers never share a temp file.
  std::mutex writeMutex;
};

StorageState& State() {
  static StorageState state;
  return state;
}

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

Failure SystemFailure(std::string_view action, const fs::path& path, int error) {
  return Failure{fmt::format("cannot {} {}: {}", action, path.string(), ErrnoText(error)), error};
}

std::optional<Failure> CheckFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find('/') != std::string_view::npos ||
      fileName.find('\0') != std::string_view::npos) {
    return Failure{fmt::format("'{}' is not a plain file name", Excerpt(fileName))};
  }
  return std::nullopt;
}

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && fs::path(home).is_absolute()) return home;
  // No usable HOME (e.g. a service environment): ask the user database.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  std::error_code ignored;
  return fs::current_path(ignored);
}

// Retries on EINTR; anything else ends the loop.
template <typename Call>
auto Retry(Call call) {
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Close can report a delayed write error, so callers that wrote check it.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

Result<std::string> ReadWhole(const fs::path& path) {
  FileDescriptor file(Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
  if (file.Get() < 0) return SystemFailure("read", path, errno);
  std::string text;
  struct stat info {};
  if (::fstat(file.Get(), &info) == 0 && info.st_size > 0) {
    text.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[64 * 1024];
  while (true) {
    const ssize_t count = Retry([&] { return ::read(file.Get(), buffer, sizeof buffer); });
    if (count < 0) return SystemFailure("read", path, errno);
    if (count == 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

// Writes text to a fresh path (truncating any leftover there) and waits until it is on disk.
Result<void> WriteDurably(const fs::path& path, std::string_view text) {
  FileDescriptor file(
      Retry([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }));
  if (file.Get() < 0) return SystemFailure("create", path, errno);
  while (!text.empty()) {
    const ssize_t count = Retry([&] { return ::write(file.Get(), text.data(), text.size()); });
    if (count < 0) return SystemFailure("write", path, errno);
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  if (Retry([&] { return ::fsync(file.Get()); }) != 0) return SystemFailure("sync", path, errno);
  if (file.Close() != 0) return SystemFailure("close", path, errno);
  return {};
}

// Makes renames inside the folder durable.
Result<void> SyncFolder(const fs::path& folder) {
  FileDescriptor handle(
      Retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  if (handle.Get() < 0) return SystemFailure("open", folder, errno);
  // Some file systems cannot sync a folder; the rename is then as durable as it gets.
  if (Retry([&] { return ::fsync(handle.Get()); }) != 0 && errno != EINVAL) {
    return SystemFailure("sync", folder, errno);
  }
  return {};
}

Result<void> Rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    return Failure{
        fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), ErrnoText(error)),
        error};
  }
  return {};
}

Result<void> RemoveIfPresent(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    return SystemFailure("remove", path, errno);
  }
  return {};
}

// Points the backup at the current good file. The backup is replaced by rename, so at every moment
// it is either the older whole file or the current whole file.
Result<void> RefreshBackup(const fs::path& target, const fs::path& backup) {
  const fs::path staging = fs::path(backup) += ".tmp";
  if (Result<void> removed = RemoveIfPresent(staging); !removed) return removed;
  // The target is only ever replaced by rename, never rewritten, so sharing its inode is safe.
  if (::link(target.c_str(), staging.c_str()) != 0) {
    // File systems without hard links get a copy.
    Result<std::string> current = ReadWhole(target);
    if (!current) return Failure{current.Error(), current.ErrorNumber()};
    if (Result<void> copied = WriteDurably(staging, *current); !copied) return copied;
  }
  return Rename(staging, backup);
}

Result<void> MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return Failure{fmt::format("cannot create {}: {}", folder.string(), error.message()),
                   error.value()};
  }
  return {};
}

std::string Timestamp() {
  const DateTime now = Clock::UtcNow();
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

}  // namespace

fs::path Storage::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules say a relative value is invalid and must be ignored.
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / kFolderName;
  return HomeFolder() / ".local" / "share" / kFolderName;
}

fs::path Storage::DataFolder() {
  {
    StorageState& state = State();
    std::lock_guard lock(state.folderMutex);
    if (!state.folderOverride.empty()) return state.folderOverride;
  }
  return DefaultDataFolder();
}

void Storage::SetDataFolder(fs::path folder) {
  StorageState& state = State();
  std::lock_guard lock(state.folderMutex);
  state.folderOverride = std::move(folder);
}

fs::path Storage::PathOf(std::string_view fileName) {
  return DataFolder() / fileName;
}

fs::path Storage::BackupPath(std::string_view fileName) {
  return PathOf(fileName) += ".bak";
}

fs::path Storage::TempPath(std::string_view fileName) {
  return PathOf(fileName) += ".tmp";
}

bool Storage::Exists(std::string_view fileName) {
  if (CheckFileName(fileName)) return false;
  std::error_code error;
  return fs::is_regular_file(PathOf(fileName), error);
}

Result<std::string> Storage::Read(std::string_view fileName) {
  if (std::optional<Failure> invalid = CheckFileName(fileName)) return *invalid;
  return ReadWhole(PathOf(fileName));
}

Result<std::string> Storage::ReadBackup(std::string_view fileName) {
  if (std::optional<Failure> invalid = CheckFileName(fileName)) return *invalid;
  return ReadWhole(BackupPath(fileName));
}

Result<void> Storage::WriteAtomic(std::string_view fileName, std::string_view text) {
  if (std::optional<Failure> invalid = CheckFileName(fileName)) return *invalid;
  std::lock_guard lock(State().writeMutex);
  const fs::path folder = DataFolder();
  if (Result<void> made = MakeFolder(folder); !made) return made;
  std::error_code error;
  const fs::path target = folder / fileName;
  const fs::path temp = fs::path(target) += ".tmp";

  // The temp file is complete and on disk before anything else changes; a crash before the final
  // rename leaves the old file untouched, and the next write truncates the leftover temp.
  if (Result<void> written = WriteDurably(temp, text); !written) {
    ::unlink(temp.c_str());
    return written;
  }
  if (fs::is_regular_file(target, error)) {
    if (Result<void> backedUp = RefreshBackup(target, fs::path(target) += ".bak"); !backedUp) {
      ::unlink(temp.c_str());
      return backedUp;
    }
  }
  if (Result<void> renamed = Rename(temp, target); !renamed) {
    ::unlink(temp.c_str());
    return renamed;
  }
  Result<void> synced = SyncFolder(folder);
  FlushStorage();
  return synced;
}

Result<void> Storage::CheckWritable() {
  std::lock_guard lock(State().writeMutex);
  const fs::path folder = DataFolder();
  if (Result<void> made = MakeFolder(folder); !made) return made;
  const fs::path probe = folder / ".write-check";
  Result<void> written = WriteDurably(probe, "ok");
  ::unlink(probe.c_str());
  return written;
}

Result<void> Storage::Delete(std::string_view fileName) {
  if (std::optional<Failure> invalid = CheckFileName(fileName)) return *invalid;
  std::lock_guard lock(State().writeMutex);
  for (const fs::path& path : {PathOf(fileName), BackupPath(fileName), TempPath(fileName)}) {
    if (Result<void> removed = RemoveIfPresent(path); !removed) return removed;
  }
  FlushStorage();
  return {};
}

Result<fs::path> Storage::MoveAside(std::string_view fileName) {
  if (std::optional<Failure> invalid = CheckFileName(fileName)) return *invalid;
  std::lock_guard lock(State().writeMutex);
  const fs::path source = PathOf(fileName);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(source, error))) {
    return Failure{fmt::format("cannot move {} aside: no such file", source.string())};
  }
  const std::string stem = fmt::format("{}.damaged-{}", source.string(), Timestamp());
  fs::path destination = stem;
  // Two damaged files within one second must not overwrite each other.
  for (int copy = 2; fs::exists(destination, error); ++copy) {
    destination = fmt::format("{}-{}", stem, copy);
  }
  if (Result<void> renamed = Rename(source, destination); !renamed) return Failure{renamed.Error()};
  const Result<void> synced = SyncFolder(source.parent_path());
  FlushStorage();
  if (!synced) return Failure{synced.Error()};
  return destination;
}

}  // namespace engine
