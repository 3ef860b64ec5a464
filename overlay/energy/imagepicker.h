#ifndef IMAGEPICKER_H
#define IMAGEPICKER_H

#include <QQuickItem>
#include <QString>

#include <functional>

// Lets the user choose an image file for the support form with the
// platform's file dialog, and hands back its plain path. It draws nothing.
class ImagePicker : public QQuickItem
{
    Q_OBJECT

public:
    // Shows a dialog with this caption, start folder and filter and returns
    // the chosen path, or an empty text when the user cancelled.
    using Chooser = std::function<QString(const QString &caption, const QString &folder, const QString &filter)>;

    explicit ImagePicker(QQuickItem *parent = nullptr);

    // Replaces the file dialog; an empty chooser restores it.
    static void setChooser(const Chooser &chooser);

    // Blocks until the dialog closes; imageSelected() follows either way.
    Q_INVOKABLE void openPicker();

signals:
    void imageSelected(const QString &file);
};

#endif // IMAGEPICKER_H
