#ifndef LOGCAPTUREREGISTRATION_H
#define LOGCAPTUREREGISTRATION_H

// Registers the application log's controller (a process-wide singleton) and
// its log view in the module uri, version 1.0.
void registerLogCaptureQmlTypes(const char *uri);

#endif // LOGCAPTUREREGISTRATION_H
