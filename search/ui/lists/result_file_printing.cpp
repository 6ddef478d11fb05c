/*
 * Prints result files one by one, each read from the folder, converted from Windows-1252 with its
 * CR LF lines joined, and printed as a document titled with its name. When the printer writes PDF
 * and there are several names, each job goes to a numbered file beside the chosen one, and the
 * chosen name is put back at the end.
 */
#include "search/ui/lists/result_file_printing.h"

#include "search/engine/result_files.h"
#include "search/ui/lists/lists_text.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

namespace search::ui {

QString NumberedPdfName(const QString& pdf, int number) {
    const QFileInfo info(pdf);
    // Only the last suffix is cut: "out.pdf" gives "out", "a.tar.pdf" gives "a.tar", and a name
    // with no suffix is kept whole, so "out" gives "out-1.pdf".
    const QString stem = info.suffix().isEmpty() ? pdf : pdf.left(pdf.size() - info.suffix().size() - 1);
    return stem + '-' + QString::number(number) + ".pdf";
}

QStringList PrintResultFiles(QPrinter& printer, const std::filesystem::path& folder,
                             const QStringList& names) {
    QStringList failed;
    // With one name, or on a real printer, the output name is used as chosen.
    const bool numbered = printer.outputFormat() == QPrinter::PdfFormat && names.size() > 1;
    const QString pdf = printer.outputFileName();
    int number = 0;
    for (const QString& name : names) {
        // Counted before the read, so a failed file keeps its number: if the second of three
        // fails, only "-1" and "-3" are written.
        ++number;
        const auto text = ReadResultFile(folder, QFile::encodeName(name).toStdString());
        if (!text.bytes) {
            failed << name;
            continue;
        }
        QTextDocument document;
        document.setPlainText(FileText(*text.bytes));
        printer.setDocName(name);
        if (numbered) {
            printer.setOutputFileName(NumberedPdfName(pdf, number));
        }
        document.print(&printer);
    }
    if (numbered) {
        // Restores the name chosen in the dialog once every job is done.
        printer.setOutputFileName(pdf);
    }
    return failed;
}

} // namespace search::ui
