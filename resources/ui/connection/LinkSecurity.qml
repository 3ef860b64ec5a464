import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// How safe the link to the server is, in words and with an icon: whether it
// is encrypted to the server itself, whether the server's certificate is the
// one remembered, and what a tunnel through a remote proxy means.
RowLayout {
    id: security
    objectName: "linkSecurity"

    property JsonRpcClient client: null

    readonly property string scheme: client && client.currentConnection
                                     ? String(client.currentConnection.url).split(":")[0] : ""
    // One of "verified", "firstUse", "plain", "tunnels", "tunnel"; empty
    // without a link.
    readonly property string kind: {
        if (!client || !client.currentConnection)
            return ""
        if (scheme === "tunnels")
            return "tunnels"
        if (scheme === "tunnel")
            return "tunnel"
        if (!client.encrypted)
            return scheme === "zintus" || scheme === "wss" ? "" : "plain"
        return client.certificateVerified ? "verified" : "firstUse"
    }
    readonly property string text: {
        switch (kind) {
        case "verified":
            return qsTr("Encrypted. The server's certificate is the one remembered for it.")
        case "firstUse":
            return qsTr("Encrypted. The server's certificate was remembered at this first connection.")
        case "plain":
            return qsTr("Not encrypted. Others on the network can read and change what is sent.")
        case "tunnels":
            return qsTr("Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server's certificate is not checked.")
        case "tunnel":
            return qsTr("Through a remote proxy, not encrypted.")
        }
        return ""
    }
    readonly property bool safe: kind === "verified" || kind === "firstUse"

    visible: kind.length > 0
    spacing: Style.spacing

    TintedIcon {
        Layout.alignment: Qt.AlignTop
        size: Style.smallIconSize
        source: security.safe ? "qrc:/ui/icons/lock.svg"
                              : (security.kind === "tunnels" ? "qrc:/ui/icons/hub.svg" : "qrc:/ui/icons/warning.svg")
        color: security.safe ? Style.accentColor : Style.errorColor
    }
    Label {
        objectName: "linkSecurityText"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: security.text
        color: Style.secondaryColor
    }
}
