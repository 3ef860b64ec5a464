#include "applicationinfo.h"
#include "connection/networkinformationbackend.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationInfo::name());
    QApplication::setApplicationVersion(ApplicationInfo::version());

    // Before any connection exists; without a backend the program goes on
    // and treats every bearer as available.
    loadNetworkInformationBackend();

    // The full interface is loaded from the resources once they exist; until
    // then a window says what this is.
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral(
            "import QtQuick\n"
            "import QtQuick.Controls\n"
            "ApplicationWindow {\n"
            "    visible: true; width: 480; height: 320; title: Qt.application.name\n"
            "    Label { anchors.centerIn: parent; text: Qt.application.name + ' ' + Qt.application.version }\n"
            "}\n"));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
