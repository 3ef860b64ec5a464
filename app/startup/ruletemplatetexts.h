#ifndef RULETEMPLATETEXTS_H
#define RULETEMPLATETEXTS_H

#include <QList>
#include <QPair>
#include <QString>

// The descriptions and rule name templates of the rule-template files, for
// the translation catalogues: lupdate reads no JSON, but it reads this
// table. The program itself never uses it; the catalogue translates the
// files' texts under the same contexts when it loads them. The skeleton file
// "template", from which new template files are started, keeps its place in
// the file-name order.
namespace RuleTemplateTexts {

// (context, source text) in file-name order, each template's description
// before its name template.
QList<QPair<QString, QString>> texts();

} // namespace RuleTemplateTexts

#endif // RULETEMPLATETEXTS_H
