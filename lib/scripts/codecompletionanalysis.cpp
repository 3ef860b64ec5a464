// What the editor offers at the cursor: the line before the cursor decides
// the context, and the first context whose pattern matches decides alone,
// also when it then finds nothing to offer.

#include "scripts/codecompletion.h"

#include "engine/engine.h"
#include "scripts/scriptsloggingcategories.h"
#include "things/thing.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "types/interfaces.h"
#include "types/paramtypes.h"
#include "types/thingclass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using Entry = CompletionModel::Entry;

// The keys whose quoted value names a thing, a type or an interface; the
// pattern of each is searched in the line, so only the text up to the
// opening quote has to be there.
struct IdentifierContext
{
    QRegularExpression pattern;
    // Everything up to the last opening quote of the key: what is left is
    // the word being typed.
    QRegularExpression prefix;
};

// Both patterns want the key, a colon, one blank and the opening quote. As .* is greedy, removing
// the prefix from a line like Action { thingId: "ab cuts through to the last such quote and leaves
// ab. The characters may match nothing, so the context holds right after the quote.
IdentifierContext identifierContext(const QString &key, const QString &characters)
{
    const QString prefix = QStringLiteral(".*") + key + QStringLiteral(": \"");
    return {QRegularExpression(prefix + characters), QRegularExpression(prefix)};
}

const QString typeIdCharacters = QStringLiteral("[a-zA-Z0-9-]*");

// Thing names may hold blanks and accented letters.
const IdentifierContext &thingContext()
{
    static const IdentifierContext context = identifierContext(QStringLiteral("thingId"),
                                                               QStringLiteral("[a-zA-ZÀ-ž0-9- ]*"));
    return context;
}

const IdentifierContext &interfaceContext()
{
    static const IdentifierContext context = identifierContext(QStringLiteral("interfaceName"),
                                                               QStringLiteral("[a-zA-Z]*"));
    return context;
}

QString braced(const QUuid &id)
{
    return id.toString(QUuid::WithBraces);
}

QString decorationOf(int kind)
{
    static const QStringList decorations{QStringLiteral("stateType"), QStringLiteral("actionType"),
                                         QStringLiteral("eventType")};
    return decorations.at(kind);
}

// Id and name taken out of a state, action or event type, so that callers handle the three list
// types in one loop.
struct TypeReference
{
    QUuid id;
    QString name;
};

template<typename List>
QList<TypeReference> references(const List *list)
{
    QList<TypeReference> result;
    if (!list)
        return result;
    for (const auto *type : list->items())
        result.append({type->id(), type->name()});
    return result;
}

// The state, action or event types of a thing class or an interface.
template<typename Owner>
QList<TypeReference> typesOf(const Owner *owner, int kind)
{
    // The numbers are the values of TypeKind: 0 for State, 1 for Action, and Event falls to the
    // default. decorationOf() relies on the same order, so a change to the enum has to be carried
    // into both.
    switch (kind) {
    case 0:
        return references(owner->stateTypes());
    case 1:
        return references(owner->actionTypes());
    default:
        return references(owner->eventTypes());
    }
}

// A text as a script's string literal, so that no default of the server can
// end the string and go on as code.
QString stringLiteral(const QString &text)
{
    // JSON escapes quotes, backslashes and control characters in a form that script strings read
    // too: a"b becomes ["a\"b"] and, without the outer brackets, "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Between the brackets of the one-element array.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

Entry entry(const QString &text, const QString &displayText, const QString &decoration,
            const QString &decorationProperty = QString(), const QString &trailingText = QString())
{
    return {text, displayText, decoration, decorationProperty, trailingText};
}

Entry propertyEntry(const QString &name)
{
    return entry(name, name, QStringLiteral("property"));
}

// The text holds the opening bracket and trailingText what closes the call, so toggle gives
// "toggle(" and ")". A caller with arguments to fill in passes them together with the closing
// bracket.
Entry methodEntry(const QString &name, const QString &trailingText = QStringLiteral(")"))
{
    return entry(name + QLatin1Char('('), name, QStringLiteral("method"), QString(), trailingText);
}

bool isScriptCode(const QString &typeName)
{
    // A handler ("onTriggered:") or a function without parameters.
    return typeName.endsWith(QLatin1Char(':')) || typeName.endsWith(QLatin1String("()"));
}

} // namespace

// Turns one analysis into model contents. The entries are replaced between prepareFilter() and
// setFilter(), and hint() comes last, so that an editor opening its box on it finds the new
// entries and filter. Without an offer the earlier entries and filter stay.
void CodeCompletion::update()
{
    const QTextDocument *document = textDocument();
    // Returning before the key is stored means that a request made without an engine does not
    // suppress the same request once there is one.
    if (!m_engine || !document || m_cursor.isNull())
        return;
    // Asked again at the same place of the same text, as the editor does
    // when the document's report and a key both ask, nothing can differ.
    const AnalysisKey key{document, m_cursor.position(), document->revision()};
    if (key == m_lastAnalysis)
        return;
    // Stored before the analysis, so a place that yields no offer is not analysed again either.
    m_lastAnalysis = key;

    const std::optional<Offer> offer = analyse(lineText());
    if (!offer)
        return;
    if (offer->filter)
        m_proxy->prepareFilter(*offer->filter, offer->caseSensitive);
    m_model->update(offer->entries);
    if (offer->filter)
        m_proxy->setFilter(*offer->filter, offer->caseSensitive);
    if (offer->hint)
        emit hint();
}

// Tries the contexts in a fixed order and ends with the one that takes any line. The quoted keys
// have to come before the property value: in stateName: "pow the part up to the colon fits that
// pattern too, and would bring ids and script objects instead of state names.
std::optional<CodeCompletion::Offer> CodeCompletion::analyse(const QString &line) const
{
    const auto filterAfter = [&line](const IdentifierContext &context) {
        return QString(line).remove(context.prefix);
    };
    if (thingContext().pattern.match(line).hasMatch())
        return thingOffer(filterAfter(thingContext()));

    // In the order tried: the types by id, then by name, for states,
    // actions and events in turn.
    static const QList<std::pair<IdentifierContext, bool>> typeContexts{
        {identifierContext(QStringLiteral("stateTypeId"), typeIdCharacters), true},
        {identifierContext(QStringLiteral("stateName"), typeIdCharacters), false},
        {identifierContext(QStringLiteral("actionTypeId"), typeIdCharacters), true},
        {identifierContext(QStringLiteral("actionName"), typeIdCharacters), false},
        {identifierContext(QStringLiteral("eventTypeId"), typeIdCharacters), true},
        {identifierContext(QStringLiteral("eventName"), typeIdCharacters), false},
    };
    for (int index = 0; index < typeContexts.count(); ++index) {
        const auto &[context, byId] = typeContexts.at(index);
        if (!context.pattern.match(line).hasMatch())
            continue;
        // Two contexts stand for each kind, so indexes 0 and 1 give State, 2 and 3 Action, 4 and 5
        // Event; actionName, at 3, becomes Action looked up by name.
        const auto kind = TypeKind(index / 2);
        return byId ? typeIdOffer(kind, filterAfter(context)) : typeNameOffer(kind, filterAfter(context));
    }
    if (interfaceContext().pattern.match(line).hasMatch())
        return interfaceOffer(filterAfter(interfaceContext()));

    static const QRegularExpression importKeyword(QRegularExpression::anchoredPattern(QStringLiteral("imp(o|or)?")));
    // The whole line has to be imp, impo or impor; an indented or longer one goes on to the next
    // contexts.
    if (importKeyword.match(line).hasMatch())
        return Offer{{entry(QStringLiteral("import "), QStringLiteral("import"), QStringLiteral("keyword"))},
                     line, true, false};

    static const QRegularExpression importModule(QStringLiteral("import [a-zA-Z]*"));
    if (importModule.match(line).hasMatch()) {
        const QString quick = QStringLiteral("QtQuick 2.0");
        const QString zintu = QStringLiteral("zintu 1.0");
        return Offer{{entry(quick, quick, QString()), entry(zintu, zintu, QString())},
                     QString(line).remove(QStringLiteral("import ")), true, false};
    }

    // A property name and its colon; not "id:", whose value is a new name.
    static const QRegularExpression propertyValue(QStringLiteral(" *[\\.a-zA-Z0-9]+[^id]:[ a-zA-Z0-9]*"));
    if (propertyValue.match(line).hasMatch())
        return propertyValueOffer();

    static const QRegularExpression dotExpression(QStringLiteral(".*[a-zA-Z0-9]+\\.[a-zA-Z0-9]*"));
    if (dotExpression.match(line).hasMatch())
        return dotExpressionOffer(line);

    return scriptOrObjectOffer(line);
}

// Lists the things of the engine, filtered without regard to case, unlike the other offers.
// m_engine is not tested here because update() returns early without one.
CodeCompletion::Offer CodeCompletion::thingOffer(const QString &filter) const
{
    Offer offer{{}, filter, false, true};
    const QList<Thing *> things = m_engine->thingManager()->things()->items();
    offer.entries.reserve(things.count());
    // Things share few classes.
    QHash<const ThingClass *, QString> interfaces;
    const QString kind = QStringLiteral("thing");
    for (const Thing *thing : things) {
        const ThingClass *thingClass = thing->thingClass();
        // The interface names of a class are joined once and reused; things without a class share
        // an empty text under the null key.
        auto classInterfaces = interfaces.find(thingClass);
        if (classInterfaces == interfaces.end())
            classInterfaces = interfaces.insert(thingClass, thingClass ? thingClass->interfaces().join(QLatin1Char(','))
                                                                       : QString());
        const QString name = thing->name();
        // The chosen thing closes the quote and is named in a comment.
        offer.entries.append({braced(thing->id()) % QLatin1String("\" // ") % name, name, kind, *classInterfaces,
                              QString()});
    }
    return offer;
}

// Needs a thingId statement directly in the block around the cursor. Without one, or when it leads
// to no thing with a class, there is no offer, and the model keeps what it held before.
std::optional<CodeCompletion::Offer> CodeCompletion::typeIdOffer(TypeKind kind, const QString &filter) const
{
    const BlockInfo block = getBlockInfo(m_cursor.position());
    if (!block.propertyValues.contains(QStringLiteral("thingId")))
        return std::nullopt;
    const QString thingId = block.propertyValues.value(QStringLiteral("thingId"));
    qCDebug(dcCodeCompletion) << "selected thingId" << thingId;
    const Thing *thing = m_engine->thingManager()->things()->getThing(QUuid::fromString(thingId));
    if (!thing || !thing->thingClass())
        return std::nullopt;
    Offer offer{{}, filter, true, true};
    for (const TypeReference &type : typesOf(thing->thingClass(), int(kind))) {
        // What is inserted is the braced id, the closing quote and the type's name in a comment,
        // while the list shows the bare name.
        offer.entries.append(entry(braced(type.id) + QStringLiteral("\" // ") + type.name, type.name,
                                   decorationOf(int(kind))));
    }
    return offer;
}

// Finds the types through the thing or the interface that the block names. thingId goes first, and
// once it is present an unknown thing ends the search: interfaceName is not tried as a substitute.
std::optional<CodeCompletion::Offer> CodeCompletion::typeNameOffer(TypeKind kind, const QString &filter) const
{
    const BlockInfo block = getBlockInfo(m_cursor.position());
    if (kind == TypeKind::State)
        qCDebug(dcCodeCompletion) << "stateName block info" << block.typeName << block.propertyValues;
    const Interfaces catalogue;
    QList<TypeReference> types;
    if (block.propertyValues.contains(QStringLiteral("thingId"))) {
        const QString thingId = block.propertyValues.value(QStringLiteral("thingId"));
        qCDebug(dcCodeCompletion) << "selected thingId" << thingId;
        const Thing *thing = m_engine->thingManager()->things()->getThing(QUuid::fromString(thingId));
        if (!thing || !thing->thingClass())
            return std::nullopt;
        if (kind == TypeKind::State)
            qCDebug(dcCodeCompletion) << "Thing is" << thing->name();
        types = typesOf(thing->thingClass(), int(kind));
    } else if (block.propertyValues.contains(QStringLiteral("interfaceName"))) {
        const Interface *interface = catalogue.findByName(block.propertyValues.value(QStringLiteral("interfaceName")));
        if (!interface)
            return std::nullopt;
        types = typesOf(interface, int(kind));
    } else {
        return std::nullopt;
    }
    Offer offer{{}, filter, true, true};
    for (const TypeReference &type : qAsConst(types))
        offer.entries.append(entry(type.name + QLatin1Char('"'), type.name, decorationOf(int(kind))));
    return offer;
}

CodeCompletion::Offer CodeCompletion::interfaceOffer(const QString &filter) const
{
    Offer offer{{}, filter, true, true};
    const Interfaces catalogue;
    for (const Interface *interface : catalogue.items()) {
        offer.entries.append(entry(interface->name() + QLatin1Char('"'), interface->name(),
                                   QStringLiteral("interface"), interface->name()));
    }
    return offer;
}

// Walks back from the cursor to read the word being typed and the property name. For "  value: tr"
// the first move selects tr, the two steps back pass the colon and stop before value, and the last
// move selects value. The walk uses a copy, so m_cursor keeps its place.
CodeCompletion::Offer CodeCompletion::propertyValueOffer() const
{
    QTextCursor cursor = m_cursor;
    cursor.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    const QString typedWord = cursor.selectedText();
    cursor.movePosition(QTextCursor::PreviousWord);
    cursor.movePosition(QTextCursor::PreviousWord);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    const QString propertyName = cursor.selectedText();
    // Empties the list but, as no filter is given, leaves the current word alone.
    if (propertyName.isEmpty())
        return Offer{{}, std::nullopt, true, false};

    qCDebug(dcCodeCompletion) << "rValue" << propertyName << typedWord;
    // The property name only decides whether anything is offered; the entries do not depend on it.
    Offer offer{getIds(), typedWord, true, false};
    for (const QString &name : jsClasses().keys())
        offer.entries.append(entry(name, name, QStringLiteral("type")));
    for (const QString &name : attachedClasses().keys())
        offer.entries.append(entry(name, name, QStringLiteral("type")));
    return offer;
}

// Offers the members of what stands before the dot. In "  if lamp.po" the text after the last
// blank, without its member, is lamp, the id, and the text after the last dot is po, the filter.
// The id is looked up as a declared id, an attached name and a script object, and the findings add
// up.
CodeCompletion::Offer CodeCompletion::dotExpressionOffer(const QString &line) const
{
    static const QRegularExpression upToLastBlank(QStringLiteral(".* "));
    static const QRegularExpression member(QStringLiteral("\\.[a-zA-Z0-9]*"));
    static const QRegularExpression upToLastDot(QStringLiteral(".*\\."));
    const QString id = QString(line).remove(upToLastBlank).remove(member);
    const QString type = idType(id);
    const int blockPosition = getBlockPosition(id);
    // The position just after an id lies inside the block that declares it, so this is the
    // object's own block, which need not be the one around the cursor.
    const BlockInfo block = getBlockInfo(blockPosition);
    qCDebug(dcCodeCompletion) << "dot expression:" << id << type;
    qCDebug(dcCodeCompletion) << "lvalue info:" << block.propertyValues.keys()
                              << block.propertyValues.value(QStringLiteral("actionName"))
                              << block.propertyValues.value(QStringLiteral("actionTypeId"));

    Offer offer{{}, QString(line).remove(upToLastDot), true, false};
    QList<Entry> &entries = offer.entries;
    const auto typeRecord = classes().find(type);
    if (typeRecord != classes().end()) {
        for (const QString &name : typeRecord->properties + typeRecord->readOnlyProperties)
            entries.append(propertyEntry(name));
    }
    // The block may set names that the type's record lacks. They are added here, and those already
    // listed are skipped.
    for (auto value = block.propertyValues.constBegin(); value != block.propertyValues.constEnd(); ++value) {
        const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&value](const Entry &listedEntry) {
            return listedEntry.text == value.key() && listedEntry.displayText == value.key();
        });
        if (!listed)
            entries.append(propertyEntry(value.key()));
    }
    if (typeRecord != classes().end()) {
        qCDebug(dcCodeCompletion) << "Blockposition:" << blockPosition;
        for (const QString &name : typeRecord->methods) {
            entries.append(name == QLatin1String("execute") ? methodEntry(name, executeTemplate(block, blockPosition))
                                                            : methodEntry(name));
        }
    }
    for (const QString &name : block.functionNames)
        entries.append(methodEntry(name));
    const auto attached = attachedClasses().find(id);
    if (attached != attachedClasses().end()) {
        for (const QString &name : attached->readOnlyProperties + attached->properties)
            entries.append(propertyEntry(name));
        for (const QString &name : attached->methods)
            entries.append(methodEntry(name));
        // Handlers are assigned, not called, so they bring a colon in place of brackets.
        for (const QString &name : attached->events)
            entries.append(entry(name + QStringLiteral(": "), name, QStringLiteral("event")));
    }
    const auto scriptObject = jsClasses().find(id);
    if (scriptObject != jsClasses().end()) {
        for (const QString &name : scriptObject->properties)
            entries.append(propertyEntry(name));
        for (const QString &name : scriptObject->methods)
            entries.append(methodEntry(name));
    }
    return offer;
}

// Builds the argument object from the defaults of the action's parameters, closing bracket
// included, because methodEntry() puts "execute(" in front. A Bool named power with default true
// and a String named text with default hi give {"power": true, "text": "hi"}). When the block, its
// thing or its action type is not found, the result is the closing bracket alone.
QString CodeCompletion::executeTemplate(const BlockInfo &block, int blockPosition) const
{
    const QString noParams = QStringLiteral(")");
    if (blockPosition < 0 || !block.valid)
        return noParams;
    const Thing *thing = m_engine->thingManager()->things()->getThing(
            QUuid::fromString(block.propertyValues.value(QStringLiteral("thingId"))));
    if (!thing || !thing->thingClass())
        return noParams;
    const ActionTypes *actionTypes = thing->thingClass()->actionTypes();
    const ActionType *actionType = nullptr;
    // The id wins over the name when the block has both, even if the id finds no action type.
    if (block.propertyValues.contains(QStringLiteral("actionTypeId")))
        actionType = actionTypes->getActionType(QUuid::fromString(block.propertyValues.value(QStringLiteral("actionTypeId"))));
    else if (block.propertyValues.contains(QStringLiteral("actionName")))
        actionType = actionTypes->findByName(block.propertyValues.value(QStringLiteral("actionName")));
    if (!actionType)
        return noParams;

    // Values of these types stand as bare script literals; the values of other types and the
    // parameter names become quoted strings.
    static const QStringList unquoted{QStringLiteral("Int"), QStringLiteral("Bool"), QStringLiteral("Double")};
    QStringList items;
    const ParamTypes *paramTypes = actionType->paramTypes();
    for (const ParamType *paramType : paramTypes ? paramTypes->items() : QList<ParamType *>()) {
        const QString value = paramType->defaultValue().toString();
        items.append(stringLiteral(paramType->name()) + QStringLiteral(": ")
                     + (unquoted.contains(paramType->type()) ? value : stringLiteral(value)));
    }
    return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QStringLiteral("})");
}

// Takes the lines that no other context matched. It first climbs out of nested blocks to learn
// whether the cursor is in script code. There it offers statements, script objects and ids,
// elsewhere what may stand in an object's block.
CodeCompletion::Offer CodeCompletion::scriptOrObjectOffer(const QString &line) const
{
    static const QRegularExpression upToLastBlank(QStringLiteral(".* "));
    Offer offer{{}, QString(line).remove(upToLastBlank), true, false};
    QList<Entry> &entries = offer.entries;

    const BlockInfo innermost = getBlockInfo(m_cursor.position());
    BlockInfo block = innermost;
    // A nested block inside onTriggered: is not itself a handler, so the search goes outwards
    // until a handler or function is found or no block is left.
    while (block.valid && !isScriptCode(block.typeName)) {
        // start lies just after the opening brace, so with start 41 the lookup at 40 has that
        // brace ahead of it and finds the block outside. Each round moves towards the start of the
        // text, which ends the loop. The contents are skipped because only typeName and start are
        // used.
        const BlockInfo enclosing = blockInfo(block.start - 1, false);
        if (!enclosing.valid)
            break;
        block = enclosing;
    }

    if (block.valid && isScriptCode(block.typeName)) {
        for (auto keyword = jsKeywords().constBegin(); keyword != jsKeywords().constEnd(); ++keyword)
            entries.append(entry(keyword.value(), keyword.key(), QStringLiteral("keyword")));
        for (const QString &name : jsClasses().keys())
            entries.append(entry(name, name, QStringLiteral("type")));
        entries.append(getIds());
        // Object types and their properties have no place inside code, so nothing from below is
        // added.
        return offer;
    }

    // Uses innermost and not block, which the loop may have moved to an outer object: the
    // properties offered belong to the block directly around the cursor.
    const auto record = classes().find(innermost.typeName);
    if (!innermost.typeName.isEmpty() && record != classes().end()) {
        // A statement here assigns, so read-only properties are not offered, nor are names that
        // the block has already set.
        for (const QString &name : record->properties) {
            if (!innermost.propertyValues.contains(name))
                entries.append(entry(name + QStringLiteral(": "), name, QStringLiteral("property")));
        }
        for (const QString &name : record->events) {
            if (!innermost.propertyValues.contains(name))
                entries.append(entry(name + QStringLiteral(": "), name, QStringLiteral("event")));
        }
    }
    // Offered in an object's block and outside any block alike, where no record was found. The
    // text opens the new block and trailingText closes it.
    for (const QString &name : classes().keys())
        entries.append(entry(name + QStringLiteral(" {"), name, QStringLiteral("type"), QString(), QStringLiteral("}")));
    for (const QString &name : attachedClasses().keys())
        entries.append(entry(name, name, QStringLiteral("attachedProperty")));
    for (auto keyword = keywords().constBegin(); keyword != keywords().constEnd(); ++keyword)
        entries.append(entry(keyword.value(), keyword.key(), QStringLiteral("keyword")));
    return offer;
}
