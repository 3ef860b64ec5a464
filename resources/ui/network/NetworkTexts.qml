import QtQuick
import Zintu 1.0

// The words for what the server's network reports. Values the program does
// not know are shown as they come.
QtObject {
    function kindText(kind) {
        switch (kind) {
        case "ethernet": return qsTr("Ethernet")
        case "wifi": return qsTr("Wi-Fi")
        case "loopback": return qsTr("Loopback")
        case "bridge": return qsTr("Bridge")
        case "vlan": return qsTr("VLAN")
        case "tun": return qsTr("Tunnel (TUN)")
        case "tap": return qsTr("Tunnel (TAP)")
        case "unknown": return qsTr("Unknown kind")
        }
        return kind
    }

    function linkStateText(state) {
        switch (state) {
        case "up": return qsTr("Up")
        case "down": return qsTr("Down")
        case "off": return qsTr("Off")
        case "no-carrier": return qsTr("No carrier")
        case "dormant": return qsTr("Dormant")
        case "carrier": return qsTr("Carrier")
        case "degraded": return qsTr("Degraded")
        case "routable": return qsTr("Routable")
        case "unknown": return qsTr("Unknown")
        }
        return state
    }

    function backendText(backend) {
        switch (backend) {
        case "networkmanager": return qsTr("NetworkManager")
        case "networkd": return qsTr("systemd-networkd")
        case "none":
        case "": return qsTr("No network back-end")
        }
        return backend
    }

    function managerStateText(state) {
        switch (state) {
        case NetworkManager.NetworkManagerStateAsleep: return qsTr("Asleep: networking is off")
        case NetworkManager.NetworkManagerStateDisconnected: return qsTr("Disconnected")
        case NetworkManager.NetworkManagerStateDisconnecting: return qsTr("Disconnecting")
        case NetworkManager.NetworkManagerStateConnecting: return qsTr("Connecting")
        case NetworkManager.NetworkManagerStateConnectedLocal: return qsTr("Connected to the local network only")
        case NetworkManager.NetworkManagerStateConnectedSite: return qsTr("Connected to the site, without internet")
        case NetworkManager.NetworkManagerStateConnectedGlobal: return qsTr("Connected to the internet")
        }
        return qsTr("Unknown")
    }

    function deviceStateText(state) {
        switch (state) {
        case NetworkDevice.NetworkDeviceStateUnmanaged: return qsTr("Not managed")
        case NetworkDevice.NetworkDeviceStateUnavailable: return qsTr("Unavailable")
        case NetworkDevice.NetworkDeviceStateDisconnected: return qsTr("Disconnected")
        case NetworkDevice.NetworkDeviceStatePrepare: return qsTr("Preparing")
        case NetworkDevice.NetworkDeviceStateConfig: return qsTr("Configuring")
        case NetworkDevice.NetworkDeviceStateNeedAuth: return qsTr("Waiting for a password")
        case NetworkDevice.NetworkDeviceStateIpConfig: return qsTr("Getting an address")
        case NetworkDevice.NetworkDeviceStateIpCheck: return qsTr("Checking the connection")
        case NetworkDevice.NetworkDeviceStateSecondaries: return qsTr("Waiting for further connections")
        case NetworkDevice.NetworkDeviceStateActivated: return qsTr("Connected")
        case NetworkDevice.NetworkDeviceStateDeactivating: return qsTr("Disconnecting")
        case NetworkDevice.NetworkDeviceStateFailed: return qsTr("Failed")
        }
        return qsTr("Unknown")
    }

    function wirelessModeText(mode) {
        switch (mode) {
        case WirelessNetworkDevice.WirelessModeAdhoc: return qsTr("Ad hoc")
        case WirelessNetworkDevice.WirelessModeInfrastructure: return qsTr("Client")
        case WirelessNetworkDevice.WirelessModeAccessPoint: return qsTr("Access point")
        }
        return qsTr("Unknown mode")
    }

    function errorText(status) {
        switch (status) {
        case "": return qsTr("The request failed: the server gave no answer.")
        case "NetworkManagerErrorUnknownError": return qsTr("An unknown error happened.")
        case "NetworkManagerErrorWirelessNotAvailable": return qsTr("The server has no Wi-Fi.")
        case "NetworkManagerErrorAccessPointNotFound": return qsTr("The Wi-Fi network was not found.")
        case "NetworkManagerErrorNetworkInterfaceNotFound": return qsTr("The network interface was not found.")
        case "NetworkManagerErrorInvalidNetworkDeviceType": return qsTr("This interface cannot do that.")
        case "NetworkManagerErrorWirelessNetworkingDisabled": return qsTr("Wi-Fi is switched off.")
        case "NetworkManagerErrorWirelessConnectionFailed": return qsTr("Joining the Wi-Fi network failed. Check the password.")
        case "NetworkManagerErrorNetworkingDisabled": return qsTr("Networking is switched off.")
        case "NetworkManagerErrorNetworkManagerNotAvailable": return qsTr("The server's network manager is not available.")
        case "NetworkManagerErrorInvalidConfiguration": return qsTr("The settings are not valid.")
        case "NetworkManagerErrorUnsupportedFeature": return qsTr("The server does not support this.")
        }
        return status
    }

    function addressText(address) {
        return address.address + "/" + address.prefixLength
    }

    // The band rather than the channel's frequency, in GHz.
    function frequencyText(frequency) {
        if (frequency <= 0)
            return ""
        return frequency < 3 ? qsTr("2.4 GHz") : frequency < 5.925 ? qsTr("5 GHz") : qsTr("6 GHz")
    }
}
