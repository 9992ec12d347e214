#include "platform/win32/monitor_processes.h"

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
  job_ = CreateJobObjectW(nullptr, nullptr);
  if (job_ == nullptr) return;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

MonitorProcesses::~MonitorProcesses() {
  while (!rooms_.empty()) Stop(rooms_.back().monitor);
  if (job_ != nullptr) CloseHandle(job_);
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
  // Suspended until it is in the job, so that nothing of it runs outside.
  if (CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                     nullptr, nullptr, &startup, &started) == FALSE) {
    return;
  }
  // Where the job cannot take it (Windows 7 with the saver in a job of its own), the process
  // still ends with the first one, unless that one is killed.
  if (job_ != nullptr) AssignProcessToJobObject(job_, started.hProcess);
  ResumeThread(started.hThread);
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
