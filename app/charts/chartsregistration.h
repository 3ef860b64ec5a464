#ifndef CHARTSREGISTRATION_H
#define CHARTSREGISTRATION_H

// Registers the interface's chart helpers in their own module,
// "ZintuApp.Charts" 1.0, apart from the library's types.
void registerChartTypes();

#endif // CHARTSREGISTRATION_H
