#include "kalendo/platform/forms/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <stdexcept>

#include "kalendo/platform/forms/Accessible.h"
#include "kalendo/platform/forms/Application.h"
#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/DefaultFont.h"
#include "kalendo/platform/forms/Keys.h"
#include "kalendo/platform/forms/Twips.h"

namespace kalendo::forms {

namespace {

// Loaded windows of the application; when the last one unloads, the application ends.
int g_loadedForms = 0;

}  // namespace

Form::Form() : QWidget(nullptr) {
    InstallAccessibility();
    setFont(DefaultFont());
    setMouseTracking(true);
    ApplyWindowFlags();
}

Form::~Form() {
    // A window destroyed while loaded still leaves the count, but without Form_Unload, its
    // listeners or the quit that Unload can bring.
    if (loaded_) --g_loadedForms;
}

void Form::Load() {
    if (loaded_) return;
    // Set before Form_Load runs, so a Load or Show called from that handler does not load twice,
    // and an Unload there takes effect.
    loaded_ = true;
    shownSinceLoad_ = false;
    ++g_loadedForms;
    RunHandler([this] { Form_Load(); });
}

void Form::Show(ShowStyle style) {
    Load();
    if (!loaded_) return;  // Form_Load unloaded the window again
    const bool firstShow = !shownSinceLoad_;
    if (firstShow) ApplyTabOrder();
    shownSinceLoad_ = true;
    if (style == ShowStyle::Modeless) {
        if (!isVisible()) RunHandler([this] { Form_Showing(); });
        ShowActive(firstShow);
        return;
    }
    if (isVisible()) throw std::logic_error("a window that is shown already cannot be shown modally");
    RunHandler([this] { Form_Showing(); });
    // Modality has to be in place before the window appears, as Qt does not apply a change to a
    // visible window.
    setWindowModality(Qt::ApplicationModal);
    ShowActive(firstShow);
    // Code run by the loop may destroy the window; the guarded pointer then keeps the lines after
    // the loop off its members.
    QPointer<Form> self(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (self.isNull()) return;
    modalLoop_ = nullptr;
    // A handler can hide the window and show it again before the loop ends; such a visible window
    // keeps its modality.
    if (isHidden()) setWindowModality(Qt::NonModal);
}

void Form::ShowActive(bool firstShow) {
    // A window that appears comes out on top; one that is shown already is brought there.
    if (isVisible()) raise();
    show();
    if (firstShow) FocusFirstControl();
    activateWindow();
}

void Form::Hide() { hide(); }

void Form::Unload() {
    if (!loaded_) return;
    RunHandler([this] { Form_Unload(); });
    hide();
    loaded_ = false;
    --g_loadedForms;
    // The loop runs over a copy, so a listener may add others or destroy the window; no member is
    // used afterwards.
    for (const auto& listener : std::vector(unloadListeners_)) RunHandler(listener);
    // A Kalendo program ends with its last window; in a program of its own the picker closing
    // must leave the caller's event loop running.
    if (g_loadedForms == 0 && dynamic_cast<Application*>(QCoreApplication::instance()) != nullptr) {
        QCoreApplication::quit();  // does nothing outside the application's event loop
    }
}

std::string Form::Caption() const { return windowTitle().toStdString(); }
void Form::SetCaption(const std::string& Caption) { setWindowTitle(QString::fromStdString(Caption)); }

void Form::Move(double Left, double Top) { move(TwipsToPixels(Left), TwipsToPixels(Top)); }

void Form::Move(double Left, double Top, double Width, double Height) {
    Move(Left, Top);
    SetWidth(Width);
    SetHeight(Height);
}

double Form::Left() const { return PixelsToTwips(frameGeometry().x()); }
double Form::Top() const { return PixelsToTwips(frameGeometry().y()); }
double Form::Width() const { return PixelsToTwips(frameGeometry().width()); }
double Form::Height() const { return PixelsToTwips(frameGeometry().height()); }

QSize Form::FrameExtra() const { return frameGeometry().size() - geometry().size(); }

void Form::SetWidth(double Width) {
    // Width counts the frame, while Qt sizes the client area: 300 pixels with 8 of frame give 292.
    // A width below the frame's gives 0.
    const int client = std::max(0, TwipsToPixels(Width) - FrameExtra().width());
    if (FixedSize()) setFixedWidth(client);
    else resize(client, height());
}

void Form::SetHeight(double Height) {
    const int client = std::max(0, TwipsToPixels(Height) - FrameExtra().height());
    if (FixedSize()) setFixedHeight(client);
    else resize(width(), client);
}

void Form::SetClientArea(double Left, double Top, double Width, double Height) {
    const QRect area = TwipsToPixels(Left, Top, Width, Height);
    setGeometry(area);
    if (FixedSize()) setFixedSize(area.size());
}

void Form::SetBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
    if (FixedSize()) setFixedSize(size());
}

void Form::SetShowInTaskbar(bool ShowInTaskbar) {
    showInTaskbar_ = ShowInTaskbar;
    ApplyWindowFlags();
}

void Form::SetBackColor(uint32_t BackColor) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(BackColor));
    setPalette(colors);
    setAutoFillBackground(true);
}

void Form::AddUnloadListener(std::function<void()> listener) { unloadListeners_.push_back(std::move(listener)); }

bool Form::FixedSize() const {
    return borderStyle_ == BorderStyle::FixedSingle || borderStyle_ == BorderStyle::FixedDialog;
}

void Form::ApplyWindowFlags() {
    // A window kept out of the task bar is a tool window to the window system.
    Qt::WindowFlags flags = showInTaskbar_ ? Qt::Window : Qt::Tool;
    switch (borderStyle_) {
        case BorderStyle::None: flags |= Qt::FramelessWindowHint; break;
        case BorderStyle::Sizable: break;
        case BorderStyle::FixedSingle:
        case BorderStyle::FixedDialog:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
    }
    setWindowFlags(flags);
}

void Form::ApplyTabOrder() {
    std::vector<Control*> controls;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<Control*>(child); control != nullptr && control->TabIndex() >= 0) {
            controls.push_back(control);
        }
    }
    // The sort is stable, so controls with equal indexes keep the order in which they were found.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    QWidget* previous = nullptr;
    for (Control* control : controls) {
        QWidget& widget = control->Widget();
        // Controls outside the Tab chain are passed over: with a text box at 0, a label at 1 and a
        // button at 2, the text box is linked to the button.
        if ((widget.focusPolicy() & Qt::TabFocus) == 0) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, &widget);
        previous = &widget;
    }
}

void Form::FocusFirstControl() {
    const auto canTakeFocus = [this](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() && widget->isVisibleTo(this);
    };
    if (startFocus_ != nullptr && canTakeFocus(startFocus_)) {
        startFocus_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* first = nullptr;
    int firstIndex = 0;
    for (QWidget* child : findChildren<QWidget*>()) {
        const auto* control = dynamic_cast<Control*>(child);
        if (control == nullptr || control->TabIndex() < 0) continue;
        if (!canTakeFocus(child)) continue;
        // The lowest index wins, and the first one found wins a tie: indexes 3, 1, 1 pick the
        // second control.
        if (first == nullptr || control->TabIndex() < firstIndex) {
            first = child;
            firstIndex = control->TabIndex();
        }
    }
    if (first != nullptr) first->setFocus(Qt::OtherFocusReason);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) RunHandler([this] { Form_Activate(); });
    if (event->type() == QEvent::WindowDeactivate) RunHandler([this] { Form_Deactivate(); });
    return QWidget::event(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    const auto key = KeyAsciiOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The handler receives this local copy by reference; what it writes there is not passed on.
    int16_t KeyAscii = *key;
    RunHandler([&] { Form_KeyPress(KeyAscii); });
    event->accept();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const int16_t buttons = MouseButtonsOf(event->buttons());
    const int16_t shift = ShiftStateOf(event->modifiers());
    RunHandler([&] { Form_MouseMove(buttons, shift, PixelsToTwips(at.x()), PixelsToTwips(at.y())); });
}

void Form::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Ends the modal Show after Hide or Unload. Spontaneous hides come from the window system, as
    // on minimising, and leave it waiting.
    if (modalLoop_ != nullptr && !event->spontaneous()) modalLoop_->quit();
}

}  // namespace kalendo::forms
