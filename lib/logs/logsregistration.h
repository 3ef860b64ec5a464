#ifndef LOGSREGISTRATION_H
#define LOGSREGISTRATION_H

// Registers the server log's model and its entries in the module uri,
// version 1.0.
void registerLogsQmlTypes(const char *uri);

#endif // LOGSREGISTRATION_H
