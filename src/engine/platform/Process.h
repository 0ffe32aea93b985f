#pragma once

#include <chrono>

/// How the program meets the system's ways of ending it.
namespace engine::Process {

/// Opens on the null device each standard stream that the program was started without, so that no file or connection
/// it opens takes the stream's number and gets the log written into it. First of all, before anything opens a file.
void OpenClosedStandardStreams();

/// Makes an interrupt, a termination and a hang-up (the terminal or the desktop closing) ask the program to quit, as
/// closing its window does, so that it saves and ends well. Whatever follows the first of them, as the terminal's
/// hang-up follows the shell's or a logout's hang-up its termination, changes nothing, but a second interrupt: a
/// person's second Ctrl-C ends the program at once, as one that is stuck, before its first frame or in a driver, must
/// be ended. An interrupt ends the program by the interrupt once all is saved, as the shell expects of a program that
/// Ctrl-C stopped, so that a script that started it stops too. A start that is asked to end and that has not begun to
/// play (`BeginPlay`) has nothing to save, and ends within `longestStartEnd`, however long the display holds it.
/// Also keeps a reader of the output that has gone, and a limit on the size of files, from ending the program: the
/// write fails instead, and nothing else. Programs started from this one get the usual handling. Before anything
/// logs, so that the end by an interrupt comes after the log's last lines.
void CatchEndingSignals(std::chrono::seconds longestStartEnd);

/// From now on the run has what a quit saves, so that an ask to end waits for the quit, however long the display holds
/// it.
void BeginPlay();

/// Whether one of those signals has come.
bool IsAskedToEnd();

/// Ends the process with `status` when it has not ended by itself within the time, for a teardown in the hands of a
/// driver that may never return, whatever holds the log or its stream. Only once all that the run keeps is saved. A
/// run that was interrupted ends by the interrupt all the same.
void EndWithin(std::chrono::milliseconds time, int status);

}  // namespace engine::Process
