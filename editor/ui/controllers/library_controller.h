#pragma once
// The drawing library of the data server, shown on the page opLIST2 by
// "Dossiers de dessins": its index read at start-up off the window thread,
// the folder lists and the name search narrowing the index list, the
// thumbnails of the listed drawings (downloaded off the window thread as the
// list shows them), and the two uses of a drawing: opened in a new window
// from a copy in the user's drawings folder, or added to the active drawing.

#include "editor/core/library/library_folders.h"
#include "editor/ui/controllers/controller.h"

#include "common/net/server_settings.h"

#include <QImage>

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace editor {

class FilesController;
class LibraryPanel;
struct LibraryDrawingDownload;
struct LibraryIndexDownload;

class LibraryController : public Controller {
    Q_OBJECT
public:
    LibraryController(EditorContext& context, FilesController& files);
    ~LibraryController() override;

    LibraryPanel* panel() const { return panel_; }
    const LibraryIndex& index() const { return index_; }
    // The entries of the index list, in its order.
    const std::vector<std::size_t>& listed() const { return listed_; }

    // Reads the index again (start-up does it once).
    void reload();

signals:
    void indexArrived();
    // A drawing of the library was opened or added, or failed to be.
    void drawingUsed();

private:
    enum class Use { Open, Add };
    enum class Loading { NotAsked, Running, Done };

    void indexReady(LibraryIndexDownload download);
    // The page's texts in the chosen language, the state line with them.
    void showTexts();
    void showState();
    void fillFirstLevel();
    void fillSecondLevel();
    void fillThirdLevel();
    void relist();
    void choose(int row);
    void requestThumbnails();
    void useChosen(Use use);
    void drawingArrived(const LibraryEntry& entry, Use use, const LibraryDrawingDownload& download);
    void updateButtons();

    FilesController& files_;
    LibraryPanel* panel_ = nullptr;
    common::ServerSettings settings_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    LibraryIndex index_;
    Loading loading_ = Loading::NotAsked;
    // Why the index could not be downloaded; empty when it was.
    std::string downloadFailure_;
    std::vector<std::size_t> listed_;
    std::map<std::size_t, QImage> thumbnails_; // by entry
    std::set<std::size_t> thumbnailsAsked_;
    // Counts the indexes read: a thumbnail asked for under an earlier one is dropped.
    int generation_ = 0;
    // Filling the lists by code does not relist at each step.
    bool filling_ = false;
};

} // namespace editor
