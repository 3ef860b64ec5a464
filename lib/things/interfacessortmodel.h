#ifndef INTERFACESSORTMODEL_H
#define INTERFACESSORTMODEL_H

#include <QPointer>
#include <QSortFilterProxyModel>

class InterfacesModel;

// The rows of an InterfacesModel in the order of its shownInterfaces: a
// name not in that list comes first, "uncategorized" last, equal ones in
// the model's order.
class InterfacesSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/interfacesmodel.h")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(InterfacesModel *interfacesModel READ interfacesModel WRITE setInterfacesModel
                       NOTIFY interfacesModelChanged)

public:
    explicit InterfacesSortModel(QObject *parent = nullptr);

    InterfacesModel *interfacesModel() const;
    void setInterfacesModel(InterfacesModel *interfacesModel);

    // The name at that row; empty out of range.
    Q_INVOKABLE QString get(int index) const;

signals:
    void countChanged();
    void interfacesModelChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<InterfacesModel> m_interfacesModel;
};

#endif // INTERFACESSORTMODEL_H
