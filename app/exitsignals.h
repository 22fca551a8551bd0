#pragma once

#include <functional>

class QObject;

// SIGTERM, SIGINT and SIGHUP end the program as closing its window does,
// saving the view on the way. The handler only writes the signal's number
// to a pipe; the event loop reads it and calls onSignal, outside the
// handler, where anything may be done.
namespace exitsignals {

// Installs the handlers; onSignal runs on the event loop of parent, which
// owns what listens to the pipe. False when the pipe or a handler cannot
// be set up.
bool install(QObject* parent, std::function<void()> onSignal);

} // namespace exitsignals
