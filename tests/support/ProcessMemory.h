#pragma once

/// What the system counts of this process's memory, in MB: zero where it does not say.
double ResidentMb();
double PeakResidentMb();
