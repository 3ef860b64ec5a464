import QtQuick
import Zintu 1.0
import "../components"

// The request tracker of the configuration's changes (listeners, MQTT
// policies): settleKey() ends a request with the answer the configuration
// manager gives, the server's key, in words. Only failures show.
RequestTracker {
    id: replies

    quietSuccess: true

    readonly property ListenerTexts texts: ListenerTexts {}

    // True when the server took the request that this tracker sent.
    function settleKey(commandId, configurationError) {
        return settle(commandId, ReplyInDelivery.outcome(ReplyInDelivery.namesNoError(configurationError)),
                      texts.refusalText(configurationError))
                && outcome === "done"
    }
}
