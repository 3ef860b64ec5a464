# Resources of the zintuapp library; included from app/CMakeLists.txt.
# Everything sits under ":/" by its path below resources/: ":/ui/Zintu.qml",
# ":/styles/dark/Style.qml", ":/qtquickcontrols2.conf" and so on.
set(ZINTU_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})

qt_add_resources(zintuapp zintuappresources
    PREFIX "/"
    BASE ${ZINTU_RESOURCES_DIR}
    FILES
        ${ZINTU_RESOURCES_DIR}/qtquickcontrols2.conf
        ${ZINTU_RESOURCES_DIR}/ui/Zintu.qml
        ${ZINTU_RESOURCES_DIR}/ui/Configuration.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/CertificateDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ConnectingPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/HostView.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/LoginPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ProblemPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/PushButtonPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ServerMainView.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ServersDrawer.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ServersPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/SetupPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ActionDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ParamEditor.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ValueFormatter.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ChargerCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ChargersPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/DayScheduleBar.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/NewZoneDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/PeriodDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ReplyTracker.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/TemperatureSpinBox.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ThingRoleEditor.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/TimeSpinBox.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/WeekScheduleEditor.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ZoneCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ZonePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ZonesPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ZoneStatusRow.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ZoneSummary.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/ZoneTexts.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ServerSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/ManualConnectionDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkInterfacePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkManagerPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkTexts.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/SignalBars.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/WifiPasswordDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/WiredDeviceCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/WirelessDeviceCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeAddNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeConfirmDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeNodePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeTexts.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeTopologyNode.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeTopologyPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveAddNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveNodePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveTexts.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveWaitingDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/Banner.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/CenteredForm.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/ConfirmDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/PageHeader.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/TintedIcon.qml
        ${ZINTU_RESOURCES_DIR}/ui/icons/add.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/back.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/charger.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/delete.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/lock.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/logout.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/menu.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/more.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/search.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/server.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/network.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/settings.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/things.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/warning.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/zigbee.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/zwave.svg
        ${ZINTU_RESOURCES_DIR}/ui/utils/ZintuUtils.qml
        ${ZINTU_RESOURCES_DIR}/ui/utils/AirQualityIndex.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/Style.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/Background.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/logo.svg
        ${ZINTU_RESOURCES_DIR}/styles/dark/logo-wide.svg
        ${ZINTU_RESOURCES_DIR}/styles/light/Style.qml
        ${ZINTU_RESOURCES_DIR}/styles/light/Background.qml
        ${ZINTU_RESOURCES_DIR}/styles/light/logo.svg
        ${ZINTU_RESOURCES_DIR}/styles/light/logo-wide.svg
)

# Fonts come from the system's DejaVu package (fonts-dejavu-core) at build
# time rather than from the repository: the common face under ":/ui/fonts/",
# the dark style's condensed face with its licence under
# ":/styles/dark/fonts/". A missing file only leaves the font out; the
# program then uses the system's fonts.
set(ZINTU_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(ZINTU_FONTS
    "${ZINTU_FONT_DIR}/DejaVuSans.ttf=ui/fonts/DejaVuSans.ttf"
    "${ZINTU_FONT_DIR}/DejaVuSans-Bold.ttf=ui/fonts/DejaVuSans-Bold.ttf"
    "${ZINTU_FONT_DIR}/DejaVuSansCondensed.ttf=styles/dark/fonts/DejaVuSansCondensed.ttf"
    "${ZINTU_FONT_DIR}/DejaVuSansCondensed-Bold.ttf=styles/dark/fonts/DejaVuSansCondensed-Bold.ttf"
    "/usr/share/doc/fonts-dejavu-core/copyright=styles/dark/fonts/LICENSE.txt"
)
set(ZINTU_FONT_FILES "")
foreach(entry IN LISTS ZINTU_FONTS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 file)
    list(GET pair 1 alias)
    if(EXISTS "${file}")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
        list(APPEND ZINTU_FONT_FILES "${file}")
    else()
        message(WARNING "Font file ${file} not found (package fonts-dejavu-core); left out of the resources")
    endif()
endforeach()
if(ZINTU_FONT_FILES)
    qt_add_resources(zintuapp zintuappfonts PREFIX "/" FILES ${ZINTU_FONT_FILES})
endif()

# Translation catalogues under ":/translations": "zintu-app" for the
# application, "overlay" for the energy overlay, each as base.locale.qm,
# next to their .ts sources. The .ts files are refreshed with lupdate, for
# example: lupdate app resources/ui -ts resources/translations/zintu-app.*.ts
set(ZINTU_TRANSLATION_SOURCES "")
foreach(locale cs de en en_US it ko nl tr vi)
    list(APPEND ZINTU_TRANSLATION_SOURCES ${ZINTU_RESOURCES_DIR}/translations/zintu-app.${locale}.ts)
endforeach()
foreach(locale cs de en en_US)
    list(APPEND ZINTU_TRANSLATION_SOURCES ${ZINTU_RESOURCES_DIR}/translations/overlay.${locale}.ts)
endforeach()
set_source_files_properties(${ZINTU_TRANSLATION_SOURCES} PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt_add_lrelease(zintuapp
    TS_FILES ${ZINTU_TRANSLATION_SOURCES}
    QM_FILES_OUTPUT_VARIABLE ZINTU_TRANSLATION_CATALOGUES)
qt_add_resources(zintuapp zintuapptranslations
    PREFIX "/translations"
    BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
    FILES ${ZINTU_TRANSLATION_CATALOGUES})
qt_add_resources(zintuapp zintuapptranslationsources
    PREFIX "/translations"
    BASE ${ZINTU_RESOURCES_DIR}/translations
    FILES ${ZINTU_TRANSLATION_SOURCES})
