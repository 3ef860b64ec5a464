#ifndef SERVERLOGGINGCATEGORIESPROXY_H
#define SERVERLOGGINGCATEGORIESPROXY_H

#include "admin/serverloggingcategories.h"
#include "core/objectlistproxy.h"

#include <QPointer>
#include <QRegularExpression>

// The server's logging categories as the page shows them: by name, ignoring
// case (upper case first where two names differ only in case), and only
// those whose name matches the filter.
//
// The filter is a text, not the base class's regular expression: the page's
// text field binds to it. A valid regular expression matches anywhere in the
// name, ignoring case; any other text is looked for as it is, ignoring case.
class ServerLoggingCategoriesProxy : public ObjectListProxy<ServerLoggingCategory>
{
    Q_OBJECT
    Q_PROPERTY(ServerLoggingCategories *categories READ categories WRITE setCategories NOTIFY categoriesChanged)
    Q_PROPERTY(QString filterRegularExpression READ filterRegularExpression WRITE setFilterRegularExpression
                       NOTIFY filterRegularExpressionChanged)

public:
    explicit ServerLoggingCategoriesProxy(QObject *parent = nullptr);

    ServerLoggingCategories *categories() const;
    void setCategories(ServerLoggingCategories *categories);

    QString filterRegularExpression() const;

    // The category shown at that row, or null.
    Q_INVOKABLE ServerLoggingCategory *get(int index) const;

public slots:
    // Hides the base class's setters of this name, so that the interface
    // reaches only this one.
    void setFilterRegularExpression(const QString &filterRegularExpression);

signals:
    void categoriesChanged();
    void filterRegularExpressionChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<ServerLoggingCategories> m_categories;
    QString m_filterText;
    QRegularExpression m_filter;
};

#endif // SERVERLOGGINGCATEGORIESPROXY_H
