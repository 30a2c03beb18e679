/*
 * Keeps one process-wide termination flag; deliver() counts each request, sets the flag, then
 * emits requested().
 */
#include "termination.h"

namespace core {

namespace {
bool requestedFlag = false;
}  // namespace

bool terminationRequested() { return requestedFlag; }

void setTerminationRequested(bool requested) { requestedFlag = requested; }

void TerminationSignals::deliver(int signalNumber)
{
    ++count_;
    requestedFlag = true;
    emit requested(signalNumber);
}

}  // namespace core
