#include "startup/program.h"
#include "startup/startup.h"

#include <QUrl>

int main(int argc, char *argv[])
{
    return runProgram(argc, argv, Startup::rootDocumentUrl());
}
