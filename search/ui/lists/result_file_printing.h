#pragma once
// "Impression" of the results page: every selected result file printed as
// rich text, each as a print job of its own titled with its file name.

#include <QString>
#include <QStringList>

#include <filesystem>

class QPrinter;

namespace search::ui {

// The output file of job `number` (1-based) when several files are printed
// to one PDF name: "out.pdf" gives "out-1.pdf", "out-2.pdf"…
QString NumberedPdfName(const QString& pdf, int number);

// Prints the named files of the folder on `printer`. When it writes a PDF
// file and several files are printed, each job gets its own numbered file.
// Returns the names that could not be printed (unreadable or too large).
QStringList PrintResultFiles(QPrinter& printer, const std::filesystem::path& folder,
                             const QStringList& names);

} // namespace search::ui
