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
        ${ZINTU_RESOURCES_DIR}/ruletemplates/accesscontroltemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/buttontemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/daylightsensor.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/doorbellruletemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/irrigationtemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/lighttemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/mediatemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/notificationtemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/presencesensortemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/smartmetertemplates.json
        ${ZINTU_RESOURCES_DIR}/ruletemplates/thermostattemplates.json
        ${ZINTU_RESOURCES_DIR}/ui/connection/CertificateDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ConnectingPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ConnectionTexts.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/HostView.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/LinkSecurity.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/LoginPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ProblemPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/PushButtonPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ServerMainView.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ServersDrawer.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/ServersPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/SetupPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessConnectedPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessDevicesPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessErrorPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessLinkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessNetworksPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessPasswordPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/connection/WirelessSetupView.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ActionDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/NfcWritePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/ParamEditor.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/LoggingSwitch.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/SectionLabel.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/RemoveThingDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/NewRulePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RuleRequests.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RuleRow.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RulesView.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/ScenesPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/ThingHistoryPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/ChartNoData.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/ChartNote.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/HistoryChartView.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/NumericStateChart.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/BoolStateChart.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/TextStateChart.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/TimeTicks.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/HistoryRangeDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/StateBarsChart.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/NewerStateFeed.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/ThingEventList.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/ServerLogPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/LogRow.qml
        ${ZINTU_RESOURCES_DIR}/ui/logs/Sources.js
        ${ZINTU_RESOURCES_DIR}/ui/rules/RuleEditorPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RuleSectionHeader.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RulePartRow.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RuleEmptyNote.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/RulePartDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/TimeItemDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/TemplateRoadPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rules/TemplateTimeItemButton.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingRow.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ThingTagsMenu.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/IrrigationOneShot.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/FavoritesPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/GroupsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/GroupPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/GroupTags.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/NewGroupDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/InterfacePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/IOLinkDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/AddThingWizard.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/PairingDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/things/ParamForm.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/FilterChip.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/FocusRing.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/FocusMark.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/FetchShown.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ChargerCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ChargerPanel.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ChargersPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ChargingReportsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/EnergyView.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/EnergyNowPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/EnergyFlowNode.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/EnergyHistoryPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/EnergyConsumersPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/EnergyPeriodBar.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/ReportProfilePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/energy/SupportPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/DayScheduleBar.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/NewZoneDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/airconditioning/PeriodDialog.qml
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
        ${ZINTU_RESOURCES_DIR}/ui/evdash/EvDashSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rfid/RfidEnrollmentPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rfid/RfidSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rfid/RfidTimeLimitBox.qml
        ${ZINTU_RESOURCES_DIR}/ui/rfid/RfidTagFields.qml
        ${ZINTU_RESOURCES_DIR}/ui/rfid/RfidTagPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/rfid/RfidTagsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/ngw/NgwLanPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/ngw/NgwFieldName.qml
        ${ZINTU_RESOURCES_DIR}/ui/ngw/NgwFieldValue.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ServerSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ThemeDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/ManualConnectionDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkInterfacePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkManagerPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/NetworkSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/SignalBars.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/WifiPasswordDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/WiredDeviceCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/network/WirelessDeviceCard.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeAddNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeNodePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeTopologyNode.qml
        ${ZINTU_RESOURCES_DIR}/ui/zigbee/ZigbeeTopologyPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveAddNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveNetworkPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveNodePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/zwave/ZWaveWaitingDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/modbus/ModbusRtuMasterDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/modbus/ModbusRtuSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ServerConfigurationPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ListenerSection.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ListenerDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ConfigurationReplies.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/MqttPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/MqttPolicyPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/TopicFilterList.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/ServerLoggingPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/DeveloperToolsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/DeveloperCopyRow.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/PluginsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/PluginSettingsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/scripts/ScriptsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/scripts/ScriptEditorPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/scripts/CompletionBox.qml
        ${ZINTU_RESOURCES_DIR}/ui/system/PackagePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/system/SystemPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/system/UpdatesPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/system/UserDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/system/UsersPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/BackupsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/settings/BackupFilePage.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/Banner.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/CenteredForm.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/ConfirmationDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/DialogButtons.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/DateTimePicker.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/TimeWheel.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/Dim.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/Feedback.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/FittingMenu.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/FittingTabButton.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/InlineList.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/ListPlaceholder.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/ModalDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/PageHeader.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/PlainComboBox.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/PlainItemDelegate.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/RowBackground.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/SettingsSection.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/RequestTracker.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/SettlingSlider.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/TagUidScanEntry.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/TintedIcon.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/WebPageView.qml
        ${ZINTU_RESOURCES_DIR}/ui/components/PlatformWebView.qml
        ${ZINTU_RESOURCES_DIR}/ui/icons/add.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/copy.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/developer.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/back.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/charger.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/delete.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/edit.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/hub.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/log.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/tune.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/lock.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/logout.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/menu.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/more.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/script.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/edit.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/search.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/server.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/network.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/settings.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/theme.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/things.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/power.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/update.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/users.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/warning.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/zigbee.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/star.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/group.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/drag.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/action.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/event.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/error.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/info.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/surplus.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/time.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/spotmarket.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/light.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/thermostat.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/backup.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/zwave.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/modbus.svg
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/DashboardPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/DashboardView.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/DashboardGrid.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/DashboardTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/TileContent.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/ThingTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/FolderTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/FolderPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/GraphTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/SceneTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/WebTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/StateTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/SensorTile.qml
        ${ZINTU_RESOURCES_DIR}/ui/dashboard/TileWizardPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/mainviews/MainViews.qml
        ${ZINTU_RESOURCES_DIR}/ui/mainviews/MainViewsPage.qml
        ${ZINTU_RESOURCES_DIR}/ui/privacy/PrivacyPolicyDialog.qml
        ${ZINTU_RESOURCES_DIR}/ui/icons/dashboard.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/folder.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/chart.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/web.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/play.svg
        ${ZINTU_RESOURCES_DIR}/ui/icons/done.svg
        ${ZINTU_RESOURCES_DIR}/ui/utils/ZintuUtils.qml
        ${ZINTU_RESOURCES_DIR}/ui/utils/AirQualityIndex.qml
        ${ZINTU_RESOURCES_DIR}/styles/StyleBase.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/Style.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/Palette.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/Background.qml
        ${ZINTU_RESOURCES_DIR}/styles/dark/logo.svg
        ${ZINTU_RESOURCES_DIR}/styles/dark/logo-wide.svg
        ${ZINTU_RESOURCES_DIR}/styles/light/Style.qml
        ${ZINTU_RESOURCES_DIR}/styles/light/Palette.qml
        ${ZINTU_RESOURCES_DIR}/styles/light/Background.qml
        ${ZINTU_RESOURCES_DIR}/styles/light/logo.svg
        ${ZINTU_RESOURCES_DIR}/styles/light/logo-wide.svg
        ${ZINTU_RESOURCES_DIR}/privacypolicy/1/privacypolicy-de.md
        ${ZINTU_RESOURCES_DIR}/privacypolicy/1/privacypolicy-en_US.md
)

# What the build sets for this edition, as ":/ui/BuildOptions.js": the remote
# tunnel proxy that the server settings offer (none by default), for example
# -DZINTU_TUNNEL_PROXY_HOST=proxy.example.com -DZINTU_TUNNEL_PROXY_PORT=2213.
set(ZINTU_TUNNEL_PROXY_HOST "" CACHE STRING "Remote tunnel proxy offered for remote connections (host name or address)")
set(ZINTU_TUNNEL_PROXY_PORT "0" CACHE STRING "Port of that remote tunnel proxy")
if(NOT ZINTU_TUNNEL_PROXY_HOST MATCHES "^[A-Za-z0-9.:-]*$")
    message(FATAL_ERROR "ZINTU_TUNNEL_PROXY_HOST must be a host name or an IP address")
endif()
if(NOT ZINTU_TUNNEL_PROXY_PORT MATCHES "^[0-9]+$" OR ZINTU_TUNNEL_PROXY_PORT GREATER 65535)
    message(FATAL_ERROR "ZINTU_TUNNEL_PROXY_PORT must be a port number")
endif()
configure_file(${ZINTU_RESOURCES_DIR}/ui/BuildOptions.js.in ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/BuildOptions.js
               @ONLY)
qt_add_resources(zintuapp zintuappbuildoptions
    PREFIX "/"
    BASE ${CMAKE_CURRENT_BINARY_DIR}/generated
    FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/BuildOptions.js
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
    "${ZINTU_FONT_DIR}/DejaVuSansMono.ttf=ui/fonts/DejaVuSansMono.ttf"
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
# next to their .ts sources. The .ts files are made from the sources by the
# target update_translations (cmake --build build --target
# update_translations); the test "translationcatalogues" fails when one of
# them is behind the sources or holds an unfinished message.
#
# The overlay's own texts are in both bases: "overlay" comes in fewer
# languages, and the application's catalogue carries them for the others.
# The sources are written in English, so the English catalogues hold only
# the plural forms.
set(ZINTU_CATALOGUE_DIR ${ZINTU_RESOURCES_DIR}/translations)
set(ZINTU_SOURCE_LANGUAGE_LOCALES en en_US)
set(ZINTU_LUPDATE_OPTIONS -locations none -no-obsolete -silent)
file(GLOB_RECURSE ZINTU_OVERLAY_TEXT_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/overlay/*.cpp ${PROJECT_SOURCE_DIR}/overlay/*.h)
file(GLOB_RECURSE ZINTU_APP_TEXT_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
    ${PROJECT_SOURCE_DIR}/lib/*.cpp ${PROJECT_SOURCE_DIR}/lib/*.h
    ${PROJECT_SOURCE_DIR}/experiences/*.cpp ${PROJECT_SOURCE_DIR}/experiences/*.h
    ${ZINTU_RESOURCES_DIR}/ui/*.qml ${ZINTU_RESOURCES_DIR}/ui/*.js
    ${ZINTU_RESOURCES_DIR}/styles/*.qml)
list(APPEND ZINTU_APP_TEXT_SOURCES ${ZINTU_OVERLAY_TEXT_SOURCES})
# Where lupdate finds the headers, so that a text's class names its context.
set(ZINTU_TEXT_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/lib
    ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/experiences)

# The catalogue groups as the freshness test reads them: per group its
# catalogues, a list file of its sources and lupdate's options.
set(ZINTU_CATALOGUE_GROUPS_FILE ${CMAKE_BINARY_DIR}/translations/cataloguegroups.cmake)
file(WRITE ${ZINTU_CATALOGUE_GROUPS_FILE} "set(ZINTU_CATALOGUE_GROUPS \"\")\n")

set(ZINTU_TRANSLATION_SOURCES "")
function(zintu_add_catalogues base sources)
    set(translated "")
    set(english "")
    foreach(locale IN LISTS ARGN)
        set(file ${ZINTU_CATALOGUE_DIR}/${base}.${locale}.ts)
        if(locale IN_LIST ZINTU_SOURCE_LANGUAGE_LOCALES)
            list(APPEND english ${file})
        else()
            list(APPEND translated ${file})
        endif()
    endforeach()
    set(include_options "")
    foreach(directory IN LISTS ZINTU_TEXT_INCLUDE_DIRECTORIES)
        list(APPEND include_options -I ${directory})
    endforeach()
    set(list_file ${CMAKE_BINARY_DIR}/translations/${base}-sources.lst)
    string(REPLACE ";" "\n" lines "${${sources}}")
    file(WRITE ${list_file} "${lines}\n")
    foreach(group translated english)
        set(options ${ZINTU_LUPDATE_OPTIONS})
        if(group STREQUAL "english")
            list(APPEND options -pluralonly)
        endif()
        qt_add_lupdate(${base}-${group}
            TS_FILES ${${group}}
            SOURCES ${${sources}}
            INCLUDE_DIRECTORIES ${ZINTU_TEXT_INCLUDE_DIRECTORIES}
            OPTIONS ${options})
        file(APPEND ${ZINTU_CATALOGUE_GROUPS_FILE}
            "list(APPEND ZINTU_CATALOGUE_GROUPS ${base}-${group})\n"
            "set(${base}-${group}_CATALOGUES \"${${group}}\")\n"
            "set(${base}-${group}_SOURCES \"${list_file}\")\n"
            "set(${base}-${group}_OPTIONS \"${include_options};${options}\")\n")
    endforeach()
    set(ZINTU_TRANSLATION_SOURCES ${ZINTU_TRANSLATION_SOURCES} ${translated} ${english} PARENT_SCOPE)
endfunction()
zintu_add_catalogues(zintu-app ZINTU_APP_TEXT_SOURCES cs de en en_US it ko nl tr vi)
zintu_add_catalogues(overlay ZINTU_OVERLAY_TEXT_SOURCES cs de en en_US)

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
