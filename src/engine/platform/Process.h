#pragma once

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

/// How the program meets the system's ways of ending it.
namespace engine::Process {

/// Opens on the null device each standard stream that the program was started without, so that no file or connection
/// it opens takes the stream's number and gets the log written into it. First of all, before anything opens a file.
void OpenClosedStandardStreams();

/// Lets what the libraries write to the standard output and error streams by themselves be lost when the reader is slow
/// or gone, rather than hold up the thread that writes it: each stream that is a pipe or a terminal then stands for a
/// way of the program's own into what it leads to, which never blocks. The streams as they were given stay open for
/// the log's lines that wait and for the programs started from this one. Right after the streams are opened.
void KeepOutputsFromBlocking();

/// The standard stream as the program was given it, which may block: the stream itself, unless it was made not to
/// block. Closed in the programs started from this one, which get it as their own stream.
int GivenStream(int stream);

/// Starts the program, found on the path, with the arguments as they stand and no shell, the null device as its input,
/// the output and error streams as this program was given them, and no other descriptor of this one's. It runs in a
/// session of its own, so that what ends this program from its terminal leaves it be, and is waited for once it ends.
/// Why it could not start, if it could not.
std::error_code Start(const std::vector<std::string>& command);

/// Ends the program with status 1 and one line that names the exception, when one reaches the top of a thread, or of
/// the start where that hands it to SayWhyItStops. Every save is atomic, so nothing is left half written. First of all.
void EndOnUncaughtExceptions();

/// Names the exception being handled in one line, written straight to the stream, since the log may be what threw.
void SayWhyItStops();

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
