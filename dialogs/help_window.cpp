/*
 * Runs the program's help viewer: one top-level window, made on first use, that shows the HTML
 * pages of the help folder beside a contents tree, a keyword index and a full-text search. The
 * contents and index panes are built from the links in the lists of the contents and index pages.
 * The search reads every other page once, at the first search. The free functions reach the window
 * through Instance, and every page or pane shown goes through Present. Present moves the window
 * under the active modal dialog so it can take input there, and the window returns to the home
 * window when that dialog hides or is destroyed.
 */
#include "dialogs/help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"
#include "dialogs/help_topics.h"
#include "settings/data_folder.h"

#include <algorithm>

namespace {

// Empty means the help folder inside the data folder; see HelpFolder.
QString helpFolder;
QPointer<QWidget> homeWindow;
// The QPointer becomes null when the window is deleted, so Instance then makes a new one.
QPointer<THelpWindow> theWindow;

constexpr QSize initialSize(900, 640);
constexpr int paneWidth = 260;

QString PageUrlText(std::string_view page, std::string_view anchor)
{
    // Joins the page and anchor with '#', the form ShowPage splits again, as in "rules.html#top".
    return QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())) + QLatin1Char('#')
        + QString::fromUtf8(anchor.data(), static_cast<qsizetype>(anchor.size()));
}

QString ReadPage(const QString& page)
{
    QFile file(HelpFolder() + page);
    // A missing or unreadable page gives empty text, so its lists yield no links and its search
    // text is empty.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// A link of a list page: the text of its list entry and where it leads.
struct TListLink {
    int level;
    QString text;
    QString href;
};

// The entries of the lists on a page that carry a link; the level is how
// deep the list lies within other lists.
std::vector<TListLink> ListLinks(const QString& page)
{
    QTextDocument document;
    document.setHtml(ReadPage(page));
    std::vector<TListLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Only blocks inside a list are entries; headings and paragraphs are skipped.
        const QTextList* list = block.textList();
        if (list == nullptr) {
            continue;
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // The first link of an entry decides where the entry leads. The entry's whole trimmed
            // text, not only the link's text, becomes its name.
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                // The list's indent stands for the nesting depth; LoadContents takes 1 as the top
                // level.
                links.push_back({list->format().indent(), block.text().trimmed(), format.anchorHref()});
                break;
            }
        }
    }
    return links;
}

} // namespace

QString HelpFolder()
{
    // Worked out afresh on each call, so a folder set later applies to every page read after it.
    return helpFolder.isEmpty() ? DataDir + QStringLiteral("help/") : helpFolder;
}

void SetHelpFolder(const QString& folder)
{
    // A slash is added so page names can be appended directly. An empty folder stays empty, which
    // brings back the default.
    helpFolder = folder.endsWith(QLatin1Char('/')) || folder.isEmpty() ? folder : folder + QLatin1Char('/');
}

void InstallHelpWindow(QWidget* home)
{
    // The help window is made with this window as its parent, and goes back to it when no modal
    // dialog is up.
    homeWindow = home;
    // From now on each Help button that goes through ShowDialogHelp opens its topic here. The
    // handler that is replaced is dropped.
    SetDialogHelpHandler(&ShowHelpTopic);
}

void ShowHelpTopic(int context)
{
    THelpWindow::Instance().ShowTopic(context);
}

void ShowHelpContents()
{
    THelpWindow& window = THelpWindow::Instance();
    window.ShowPage(PageUrlText(helpContentsPage, "top"));
    window.ShowPane(THelpWindow::TPane::Contents);
}

void ShowHelpIndex()
{
    THelpWindow& window = THelpWindow::Instance();
    window.ShowPage(PageUrlText(helpIndexPage, "top"));
    window.ShowPane(THelpWindow::TPane::Index);
}

void ShowHelpSearch()
{
    THelpWindow::Instance().ShowPane(THelpWindow::TPane::Search);
}

void ShowHelpOnHelp()
{
    ShowHelpTopic(help_context::UsingHelp);
}

THelpWindow& THelpWindow::Instance()
{
    // Made the first time it is needed, or again after the window was deleted along with its
    // parent.
    if (theWindow == nullptr) {
        theWindow = new THelpWindow;
    }
    return *theWindow;
}

// A window of its own (Qt::Window) that is still a child of the home window, so it is deleted with
// that window.
THelpWindow::THelpWindow()
    : QWidget(homeWindow, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Help"));
    BuildPanes();
    resize(initialSize);
    TranslateForm(this);
}

void THelpWindow::BuildPanes()
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* back = addButton("BackBtn", tr("< &Back"));
    QPushButton* forward = addButton("ForwardBtn", tr("&Forward >"));
    QPushButton* home = addButton("ContentsBtn", tr("&Contents"));
    QPushButton* index = addButton("IndexBtn", tr("&Index"));
    QPushButton* search = addButton("SearchBtn", tr("&Search"));
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* splitter = new QSplitter(this);
    panes = new QTabWidget(splitter);
    panes->setObjectName(QStringLiteral("HelpPanes"));

    contents = new QTreeWidget(panes);
    contents->setObjectName(QStringLiteral("ContentsTree"));
    contents->setHeaderHidden(true);
    panes->addTab(contents, tr("Contents"));

    auto* indexPage = new QWidget(panes);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexEdit = new QLineEdit(indexPage);
    indexEdit->setObjectName(QStringLiteral("IndexEdit"));
    indexEdit->setPlaceholderText(tr("Type a keyword"));
    indexList = new QListWidget(indexPage);
    indexList->setObjectName(QStringLiteral("IndexList"));
    indexLayout->addWidget(indexEdit);
    indexLayout->addWidget(indexList);
    panes->addTab(indexPage, tr("Index"));

    auto* searchPage = new QWidget(panes);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchEdit = new QLineEdit(searchPage);
    searchEdit->setObjectName(QStringLiteral("SearchEdit"));
    searchEdit->setPlaceholderText(tr("Words to find, then Enter"));
    searchResults = new QListWidget(searchPage);
    searchResults->setObjectName(QStringLiteral("SearchResults"));
    searchLayout->addWidget(searchEdit);
    searchLayout->addWidget(searchResults);
    panes->addTab(searchPage, tr("Search"));

    browser = new QTextBrowser(splitter);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    // The browser follows no link itself. anchorClicked goes to OpenLink, which keeps help pages
    // in this window and sends other links out.
    browser->setOpenLinks(false);
    splitter->addWidget(panes);
    splitter->addWidget(browser);
    // Gives 260 pixels to the panes and the remaining 640 to the page; the stretch factor sends
    // any extra width to the page.
    splitter->setSizes({paneWidth, initialSize.width() - paneWidth});
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);

    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // Both buttons start disabled; the browser's history signals enable them.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(home, &QPushButton::clicked, this, [] { ShowHelpContents(); });
    connect(index, &QPushButton::clicked, this, [] { ShowHelpIndex(); });
    connect(search, &QPushButton::clicked, this, [] { ShowHelpSearch(); });
    connect(browser, &QTextBrowser::anchorClicked, this, &THelpWindow::OpenLink);
    // The caption names the page on show, for the task bar and screen readers.
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Help") : title + tr(" - Help"));
    });
    connect(contents, &QTreeWidget::itemActivated, this, &THelpWindow::OpenContentsItem);
    // A single click opens the item, as do Enter and a double click.
    connect(contents, &QTreeWidget::itemClicked, this, &THelpWindow::OpenContentsItem);
    connect(indexEdit, &QLineEdit::textEdited, this, &THelpWindow::FilterIndex);
    // Enter opens the item that FilterIndex made current, which is the first match.
    connect(indexEdit, &QLineEdit::returnPressed, this, [this] { OpenIndexItem(indexList->currentItem()); });
    connect(indexList, &QListWidget::itemActivated, this, &THelpWindow::OpenIndexItem);
    connect(indexList, &QListWidget::itemClicked, this, &THelpWindow::OpenIndexItem);
    connect(searchEdit, &QLineEdit::returnPressed, this, [this] { Search(searchEdit->text()); });
    connect(searchResults, &QListWidget::itemActivated, this, &THelpWindow::OpenSearchResult);
    connect(searchResults, &QListWidget::itemClicked, this, &THelpWindow::OpenSearchResult);

    LoadContents();
    LoadIndex();
}

// The contents pane is the contents page's nested lists as a tree.
void THelpWindow::LoadContents()
{
    contents->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const TListLink& link :
        ListLinks(QString::fromUtf8(helpContentsPage.data(), helpContentsPage.size()))) {
        // The parents hold the last item made at each depth. Cutting them to depth hangs the new
        // item under the last item above it. Levels 1, 2, 2, 1 give a top entry with two children,
        // then a second top entry. A jump from 1 to 3 hangs the item one level down, as if its
        // level were 2. A level below 1 counts as 1.
        const auto depth = static_cast<std::size_t>(std::max(link.level, 1) - 1);
        parents.resize(std::min(parents.size(), depth));
        auto* item = parents.empty() ? new QTreeWidgetItem(contents) : new QTreeWidgetItem(parents.back());
        item->setText(0, link.text);
        item->setData(0, Qt::UserRole, link.href);
        parents.push_back(item);
    }
    // Expands the top-level entries so their children show.
    contents->expandToDepth(0);
}

// The index pane lists the entries of the index page.
void THelpWindow::LoadIndex()
{
    indexList->clear();
    for (const TListLink& link : ListLinks(QString::fromUtf8(helpIndexPage.data(), helpIndexPage.size()))) {
        auto* item = new QListWidgetItem(link.text, indexList);
        item->setData(Qt::UserRole, link.href);
    }
}

void THelpWindow::FilterIndex(const QString& text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < indexList->count(); ++row) {
        QListWidgetItem* item = indexList->item(row);
        // A case-insensitive prefix match; empty text matches every entry and shows them all.
        const bool shown = item->text().startsWith(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first == nullptr) {
            first = item;
        }
    }
    // Sets the first match as current, or clears the current item when nothing matches.
    indexList->setCurrentItem(first);
    if (first != nullptr) {
        indexList->scrollToItem(first);
    }
}

void THelpWindow::OpenContentsItem(QTreeWidgetItem* item)
{
    if (item != nullptr) {
        ShowPage(item->data(0, Qt::UserRole).toString());
    }
}

void THelpWindow::OpenIndexItem(QListWidgetItem* item)
{
    // Hidden items are entries the filter left out, and they are not opened.
    if (item != nullptr && !item->isHidden()) {
        ShowPage(item->data(Qt::UserRole).toString());
    }
}

void THelpWindow::LoadSearchTexts()
{
    // Takes every .html page of the help folder in name order, except the contents and index
    // pages. They are read once and kept for all later searches.
    const QStringList pages
        = QDir(HelpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& page : pages) {
        // The lists of pages would match every word; the pages themselves say more.
        if (page == QLatin1String(helpContentsPage.data(), helpContentsPage.size())
            || page == QLatin1String(helpIndexPage.data(), helpIndexPage.size())) {
            continue;
        }
        QTextDocument document;
        document.setHtml(ReadPage(page));
        pageTexts.push_back(
            {page, document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()});
    }
}

void THelpWindow::Search(const QString& text)
{
    // Loaded at the first search only. An empty folder leaves the list empty, so the folder is
    // read again at the next search.
    if (pageTexts.empty()) {
        LoadSearchTexts();
    }
    searchResults->clear();
    // Words are split on spaces, and a page must contain every one of them.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return;
    }
    std::vector<std::pair<qsizetype, const TPageText*>> hits;
    for (const TPageText& page : pageTexts) {
        qsizetype count = 0;
        bool all = true;
        for (const QString& word : words) {
            // Counts every case-insensitive occurrence, including those inside longer words; a
            // page's score is the sum over all the words.
            const qsizetype found = page.text.count(word, Qt::CaseInsensitive);
            all = all && found > 0;
            count += found;
        }
        if (all) {
            hits.emplace_back(count, &page);
        }
    }
    // Highest score first. The stable sort keeps pages with equal scores in file-name order; with
    // scores of 3 and 5, the page scoring 5 goes on top.
    std::ranges::stable_sort(hits, std::greater {}, &std::pair<qsizetype, const TPageText*>::first);
    for (const auto& [count, page] : hits) {
        auto* item = new QListWidgetItem(page->title, searchResults);
        item->setData(Qt::UserRole, page->page);
    }
    if (searchResults->count() == 0) {
        auto* item = new QListWidgetItem(tr("No page holds all of these words."), searchResults);
        // The message cannot be selected, and because it carries no data, OpenSearchResult passes
        // over it.
        item->setFlags(Qt::NoItemFlags);
    } else {
        searchResults->setCurrentRow(0);
    }
}

// The result's page, with the first of the searched words marked.
void THelpWindow::OpenSearchResult(QListWidgetItem* item)
{
    if (item == nullptr || item->data(Qt::UserRole).isNull()) {
        return;
    }
    ShowPage(item->data(Qt::UserRole).toString());
    // The words as typed, else the longest of them: a short word alone
    // would be found inside others.
    const QString typed = searchEdit->text().simplified();
    QStringList words = typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Longest first, so constFirst is the longest word. A simplified text that is not empty always
    // splits into at least one word.
    std::ranges::stable_sort(words, std::greater {}, &QString::size);
    if (!typed.isEmpty() && !browser->find(typed)) {
        browser->find(words.constFirst());
    }
}

// Pages of the help stay in the window; anything else (the web site, an
// e-mail address) goes to the desktop's own program.
void THelpWindow::OpenLink(const QUrl& url)
{
    if (url.isRelative() || url.isLocalFile()) {
        // Relative links resolve against the page on show, so the help pages can link to each
        // other by file name.
        browser->setSource(browser->source().resolved(url));
    } else {
        QDesktopServices::openUrl(url);
    }
}

void THelpWindow::ShowTopic(int context)
{
    const THelpTopic topic = HelpTopicFor(context);
    ShowPage(PageUrlText(topic.page, topic.anchor));
}

void THelpWindow::ShowPage(const QString& pageAndAnchor)
{
    // The text before the first '#' is the page, and everything after it is the anchor.
    const QString page = pageAndAnchor.section(QLatin1Char('#'), 0, 0);
    QUrl url = QUrl::fromLocalFile(HelpFolder() + page);
    const QString anchor = pageAndAnchor.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty()) {
        url.setFragment(anchor);
    }
    // A missing page falls back to the contents page, without the anchor.
    if (!QFile::exists(url.toLocalFile())) {
        url = QUrl::fromLocalFile(
            HelpFolder() + QString::fromUtf8(helpContentsPage.data(), helpContentsPage.size()));
    }
    browser->setSource(url);
    // Showing a page also brings the window up, above any modal dialog.
    Present();
}

void THelpWindow::ShowPane(TPane pane)
{
    // The tab index is the pane's value, so TPane's order must match the order in which BuildPanes
    // adds the tabs: Contents, Index, Search.
    panes->setCurrentIndex(static_cast<int>(pane));
    Present();
    // Focus goes to the pane's edit field with its text selected, ready for a new word.
    if (pane == TPane::Index) {
        indexEdit->setFocus(Qt::OtherFocusReason);
        indexEdit->selectAll();
    } else if (pane == TPane::Search) {
        searchEdit->setFocus(Qt::OtherFocusReason);
        searchEdit->selectAll();
    }
}

void THelpWindow::Present()
{
    // Moved first, so the window is shown where it can take input.
    FollowModalDialog();
    if (isMinimized()) {
        // Only the minimised flag is cleared, so a maximised window stays maximised.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

// A modal dialog blocks every window but its own; the help asked for from
// its Help button must take input, so it becomes the dialog's window for
// as long as the dialog is up.
void THelpWindow::FollowModalDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    // When the help window is itself the modal widget, there is nothing to follow.
    if (modal == this) {
        return;
    }
    MoveTo(modal != nullptr ? modal : homeWindow.data());
    // Each dialog gets the filter only once; when it hides or is destroyed, the filter sends the
    // window back.
    if (modal != nullptr && watchedDialog != modal) {
        watchedDialog = modal;
        modal->installEventFilter(this);
    }
}

void THelpWindow::MoveTo(QWidget* owner)
{
    if (parentWidget() == owner) {
        return;
    }
    // setParent hides a widget, so the window's visibility and place are saved and restored.
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    setParent(owner, Qt::Window);
    setGeometry(place);
    if (wasVisible) {
        show();
    }
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Either event ends the watch, and the filter is removed so the dialog's later events are
    // ignored.
    if (watched == watchedDialog && (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)) {
        watched->removeEventFilter(this);
        watchedDialog = nullptr;
        // Back to the home window before the dialog takes it down with it.
        if (parentWidget() == watched) {
            QWidget* modal = QApplication::activeModalWidget();
            // If another modal dialog is still up, as with nested dialogs, it takes the window;
            // otherwise the home window does.
            MoveTo(modal != nullptr && modal != watched ? modal : homeWindow.data());
        }
    }
    return QWidget::eventFilter(watched, event);
}
