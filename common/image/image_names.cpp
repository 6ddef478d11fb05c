/*
 * Builds the names and paths of saved images with plain string work. It filters typed names to a
 * small ASCII set, proposes a numbered name that no file in the folder takes yet, and joins the
 * folder and name with the wanted extension.
 */
#include "common/image/image_names.h"

#include <QSet>

namespace common {

QString FilterImageName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (letter || digit || u == ' ' || u == '-' || u == '.') {
            out.append(c);
        }
    }
    return out;
}

QString ProposedImageName(const QString& drawingFileName, const std::vector<QString>& existing) {
    // Fewer than four characters give an empty name rather than a negative length.
    const QString name = drawingFileName.left(std::max<qsizetype>(0, drawingFileName.size() - 4));
    const QString base = name.toLower() == QStringLiteral("en attente") ? QStringLiteral("image du tracé")
                                                                        : QStringLiteral("image ") + name;
    QSet<QString> taken;
    for (const QString& file : existing) {
        taken.insert(file.left(std::max<qsizetype>(0, file.size() - 4)).toLower());
    }
    for (int n = 1;; ++n) {
        const QString candidate = base + QLatin1Char(' ') + QString::number(n);
        // Both spellings are checked, because filtering drops the é: "image du tracé 1" is taken
        // by a file "image du trac 1.gif". The loop ends because the set of taken names is finite.
        if (!taken.contains(candidate.toLower()) && !taken.contains(FilterImageName(candidate).toLower())) {
            return candidate;
        }
    }
}

QString ImageSavePath(const QString& folder, const QString& name, const QString& wanted) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    QString file = name;
    // The comparison keeps letter case: "photo.JPG" with ".jpg" becomes "photo.jpg".
    if (extension != wanted) {
        file = (dot < 0 ? name : name.left(dot)) + wanted;
    }
    return folder.endsWith(QLatin1Char('/')) ? folder + file : folder + QLatin1Char('/') + file;
}

} // namespace common
