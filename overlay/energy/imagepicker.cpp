/*
 * Asks for an image file through a replaceable function, by default Qt's file dialog, and emits
 * the answer.
 */
#include "overlay/energy/imagepicker.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace {

QString openFileDialog(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

ImagePicker::Chooser &chooser()
{
    // One chooser is shared by all pickers, so replacing it affects existing ones too.
    static ImagePicker::Chooser current = openFileDialog;
    return current;
}

} // namespace

ImagePicker::ImagePicker(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ImagePicker::setChooser(const Chooser &replacement)
{
    chooser() = replacement ? replacement : Chooser(openFileDialog);
}

void ImagePicker::openPicker()
{
    // value(0) yields an empty folder if no home location is known, and ";;" separates the two
    // filters.
    const QString file = chooser()(tr("Select image"),
                                   QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0),
                                   tr("Image files") + QStringLiteral(" (*.jpg *.jpeg *.png);;") + tr("All files")
                                           + QStringLiteral(" (*)"));
    // Emitted after a cancel too, with an empty path that receivers must expect.
    emit imageSelected(file);
}
