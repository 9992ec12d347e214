#include "platform/win32/process_pool.h"

#include <windows.h>

#include <stdexcept>

#include "platform/win32/wide_text.h"

namespace {

// The first process waits for all of them, and for its own timer, in one wait.
constexpr size_t MaxProcesses = MAXIMUM_WAIT_OBJECTS - 2;

// One argument as the runtime splits a command line: quoted where it holds a space, tab
// or quote, with the backslashes before a quote (or the closing one) doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    quoted.push_back(c);
    backslashes = 0;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("GetModuleFileName failed");
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

MonitorProcesses::MonitorProcesses() : path_(ProgramPath()) {
  // This process joins the job before it starts any other, so that each is in it from its
  // creation. The job's one handle is never closed, as that would end this process too:
  // it goes as this process ends, however it ends, and with it every process in the job.
  // Where the job cannot be joined (Windows 7, the saver in a job of its own already), the
  // others still end with this one, unless it is killed.
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ==
          FALSE ||
      AssignProcessToJobObject(job, GetCurrentProcess()) == FALSE) {
    CloseHandle(job);
  }
}

MonitorProcesses::~MonitorProcesses() {
  while (!rooms_.empty()) Stop(rooms_.back().monitor);
}

void MonitorProcesses::Start(const MonitorRoom& room) {
  if (processes_.size() >= MaxProcesses) return;
  // A program's path holds no quotes: quoted plainly, as the runtime reads the first one.
  std::wstring commandLine = L"\"" + path_ + L"\" /s " + Quoted(Widen(MonitorRoomArgument(room)));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNOACTIVATE;
  PROCESS_INFORMATION started{};
  if (CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &started) == FALSE) {
    return;
  }
  CloseHandle(started.hThread);
  rooms_.push_back(room);
  processes_.push_back(started.hProcess);
}

void MonitorProcesses::Stop(const std::string& monitor) {
  for (size_t i = 0; i < rooms_.size(); ++i) {
    if (rooms_[i].monitor != monitor) continue;
    TerminateProcess(processes_[i], 0);
    CloseHandle(processes_[i]);
    rooms_.erase(rooms_.begin() + static_cast<std::ptrdiff_t>(i));
    processes_.erase(processes_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

unsigned long MonitorProcesses::ExitStatus(size_t index) const {
  DWORD status = 0;
  GetExitCodeProcess(processes_[index], &status);
  return status;
}
