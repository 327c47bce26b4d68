#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The help: one window, made on first use and reused by every caller, that
// shows the HTML pages of the data folder's "help" folder. These are what
// the Help menu's commands and the dialogs' Help buttons call.

// The page and anchor of a context number (help_topics.h); an unknown
// number shows the contents.
void ShowHelpTopic(int context);
void ShowHelpContents();
// The keyword index, with the keyword box ready for typing.
void ShowHelpIndex();
// The full-text search, with the search box ready for typing.
void ShowHelpSearch();
// How to use the help window itself.
void ShowHelpOnHelp();

// Makes every dialog's Help button (dialog_help.h) open the help window.
// The home window (the main window) owns the help window, so that it
// closes with the program.
void InstallHelpWindow(QWidget* home);

// The folder of the help pages with a trailing separator: the data folder's
// "help" folder unless one is set (tests set the source's).
QString HelpFolder();
void SetHelpFolder(const QString& folder);

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    enum class TPane { Contents, Index, Search };

    // The one window; made, owned by the home window, on first use.
    static THelpWindow& Instance();

    void ShowTopic(int context);
    // A page of the help folder, with "#anchor" when wanted.
    void ShowPage(const QString& pageAndAnchor);
    // Brings the window up on the pane; the index and search panes give
    // their text box the keyboard.
    void ShowPane(TPane pane);

    QTextBrowser* Browser() const { return browser; }
    QTabWidget* Panes() const { return panes; }
    QTreeWidget* ContentsTree() const { return contents; }
    QLineEdit* IndexEdit() const { return indexEdit; }
    QListWidget* IndexList() const { return indexList; }
    QLineEdit* SearchEdit() const { return searchEdit; }
    QListWidget* SearchResults() const { return searchResults; }
    // Lists the pages holding every word of the text, those with the most
    // hits first.
    void Search(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TPageText {
        QString page;
        QString title;
        QString text;
    };

    THelpWindow();
    void BuildPanes();
    void LoadContents();
    void LoadIndex();
    void LoadSearchTexts();
    void FilterIndex(const QString& text);
    void OpenIndexItem(QListWidgetItem* item);
    void OpenContentsItem(QTreeWidgetItem* item);
    void OpenSearchResult(QListWidgetItem* item);
    void OpenLink(const QUrl& url);
    // Makes the window usable while a modal dialog is open: it becomes that
    // dialog's own window, and goes back to the home window when the
    // dialog closes.
    void FollowModalDialog();
    void MoveTo(QWidget* owner);
    void Present();

    QTabWidget* panes = nullptr;
    QTreeWidget* contents = nullptr;
    QLineEdit* indexEdit = nullptr;
    QListWidget* indexList = nullptr;
    QLineEdit* searchEdit = nullptr;
    QListWidget* searchResults = nullptr;
    QTextBrowser* browser = nullptr;
    std::vector<TPageText> pageTexts;
    QPointer<QWidget> watchedDialog;
};
