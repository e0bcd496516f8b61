// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Gives a running program a console control event as Windows' console gives
// it: a new thread in the program, started at kernel32's CtrlRoutine with
// the event as its argument, which runs the program's handlers. Wine's
// terminal has no key for Ctrl-Break, and GenerateConsoleCtrlEvent fails
// there, so the Ctrl-Break case sends it with this. Windows only.
// Usage: ctrl_event.exe PROGRAM break|close   PROGRAM: the running
//        program's file name (record-echo-1234.exe), which no other process has
#include <stdio.h>
#include <string.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

enum { kHandlerSeconds = 10 };

static DWORD process_named(const char* name) {
  PROCESSENTRY32 entry = {.dwSize = sizeof entry};
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  DWORD found = 0;
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  for (BOOL more = Process32First(snapshot, &entry); more && found == 0; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, name) == 0) found = entry.th32ProcessID;
  }
  CloseHandle(snapshot);
  return found;
}

int main(int argc, char** argv) {
  if (argc != 3 || (strcmp(argv[2], "break") != 0 && strcmp(argv[2], "close") != 0)) {
    fprintf(stderr, "usage: ctrl_event.exe PROGRAM break|close\n");
    return 2;
  }
  const DWORD event = strcmp(argv[2], "break") == 0 ? CTRL_BREAK_EVENT : CTRL_CLOSE_EVENT;
  const DWORD id = process_named(argv[1]);
  if (id == 0) {
    fprintf(stderr, "ctrl_event: no process %s\n", argv[1]);
    return 1;
  }
  // kernel32 is at the same address in every process, as the console relies on.
  const FARPROC routine = GetProcAddress(GetModuleHandleA("kernel32.dll"), "CtrlRoutine");
  const HANDLE process = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                         PROCESS_VM_READ | PROCESS_VM_WRITE | SYNCHRONIZE,
                                     FALSE, id);
  if (routine == NULL || process == NULL) {
    fprintf(stderr, "ctrl_event: cannot reach %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  const HANDLE thread =
      CreateRemoteThread(process, NULL, 0, (LPTHREAD_START_ROUTINE)(void*)routine, (LPVOID)(ULONG_PTR)event, 0, NULL);
  if (thread == NULL) {
    fprintf(stderr, "ctrl_event: no thread in %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  WaitForSingleObject(thread, kHandlerSeconds * 1000);
  CloseHandle(thread);
  CloseHandle(process);
  return 0;
}
