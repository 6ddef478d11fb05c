#include "common/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace common {

namespace {

// The translator installed last; owned by the application.
QPointer<QTranslator>& installedTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallQtTranslations(std::string_view code, const QString& folder) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return false;
    }
    QPointer<QTranslator>& installed = installedTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (code.empty()) {
        return false;
    }
    const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(app);
    // "pt_BR" loads qtbase_pt_BR.qm; "fr" loads qtbase_fr.qm. The locale's
    // fallbacks are not wanted: a language without its own file keeps Qt's texts.
    const QString name = QStringLiteral("qtbase_") + QString::fromLatin1(code.data(), qsizetype(code.size()));
    if (!translator->load(name, where)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace common
