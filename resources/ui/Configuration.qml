pragma Singleton
import QtQuick
import "BuildOptions.js" as BuildOptions

// Branding of this edition, the same for every style.
QtObject {
    readonly property string appName: "QJ-energy"
    // The remote tunnel proxy through which the server settings make a server
    // reachable from anywhere; none unless the build names one (the
    // ZINTU_TUNNEL_PROXY_HOST and ZINTU_TUNNEL_PROXY_PORT options).
    property string tunnelProxyHost: BuildOptions.tunnelProxyHost
    property int tunnelProxyPort: BuildOptions.tunnelProxyPort
}
