import QtQuick
import Zintu 1.0
import "../components"

// The request tracker of the configuration's changes (listeners, MQTT
// policies): settle() ends a request with the answer the configuration
// manager gives, the server's key, in words. Only failures show.
RequestTracker {
    id: replies

    quietSuccess: true

    readonly property ListenerTexts texts: ListenerTexts {}

    // True when the server took the request that this tracker sent.
    function settle(commandId, configurationError) {
        if (!isPending(commandId))
            return false
        if (configurationError.length === 0) {
            lost(commandId)
            return false
        }
        if (configurationError === "ConfigurationErrorNoError")
            return done(commandId)
        refused(commandId, texts.refusalText(configurationError))
        return false
    }
}
