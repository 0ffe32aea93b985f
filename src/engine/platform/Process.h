#pragma once

#include <chrono>

/// How the program meets the system's ways of ending it.
namespace engine::Process {

/// Opens on the null device each standard stream that the program was started without, so that no file or connection
/// it opens takes the stream's number and gets the log written into it. First of all, before anything opens a file.
void OpenClosedStandardStreams();

/// Makes an interrupt, a termination and a hang-up (the terminal or the desktop closing) ask the program to quit, as
/// closing its window does, so that it saves and ends well; and keeps a reader of its output that has gone from ending
/// it: what is written there is then lost, and nothing else. A second of those signals ends the program at once, as
/// one that is stuck, before its first frame or in a driver, must be ended. Programs started from this one get the
/// usual handling.
void CatchEndingSignals();

/// Whether one of those signals has come.
bool IsAskedToEnd();

/// Ends the process with `status` when it has not ended by itself within the time, for a teardown in the hands of a
/// driver that may never return, whatever holds the log or its stream. Only once all that the run keeps is saved.
void EndWithin(std::chrono::milliseconds time, int status);

}  // namespace engine::Process
