/*
 * Shows the stored mixing settings and saves them again on every change the user makes. load reads
 * MixingSettings from the store, and showSettings copies them into the controls with signals
 * blocked. After that, each control's change signal runs saveShown. saveShown greys the beat-only
 * options, rebuilds a MixingSettings from the controls through shownSettings and saves the whole
 * set. Done first has the controller window apply its outline state and then finishes through the
 * character console. The close box unloads this console and may end the program.
 */
#include "consoles/MixingConsole.h"

#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "platform/Colours.h"
#include "platform/Twips.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <array>

namespace {

const QString kSectionName = QStringLiteral("Mixing");
const QString kTransitionsCaption = QStringLiteral("Transitions");
const QString kOnTheBeat = QStringLiteral("Mix on the beat");
const QString kClassicFade = QStringLiteral("Classic fade");
const QString kSkipSilenceCaption = QStringLiteral("Skip silence at track ends");
const QString kTempoLimitCaption = QStringLiteral("Tempo-match limit");
const QString kReturnCaption = QStringLiteral("Return to the party tempo after the mix");
const QString kMixLengthCaption = QStringLiteral("Mix length");
const QString kAutoLength = QStringLiteral("Auto");
const QString kBarsSuffix = QStringLiteral(" bars");
const QString kBassSwapCaption = QStringLiteral("Bass swap");
// The lengths the list offers, in its order.
constexpr std::array<int, 4> kMixLengths{MixingSettings::kAutoLength, 4, 8, 16};

// Positions are in twips. Captions and tick boxes start at kLeft, and lists and spin boxes start
// at kListLeft, so a caption is kListLeft - kLeft = 2520 twips wide.
constexpr int kLeft = 1980;
constexpr int kListLeft = 4500;
constexpr int kRowHeight = 285;

} // namespace

MixingConsole::MixingConsole(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.party().folders().graphics);
    createControls();
    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    // applyOutlineState runs before finishSettings, which closes every console.
    connect(frame.doneButton, &QPushButton::clicked, this, [this] {
        m_program.window<ControllerWindow>().applyOutlineState();
        m_program.window<CharacterConsole>().finishSettings();
    });
    // Every control saves the full set rather than only its own field, so the store holds
    // everything the console shows.
    const auto saveOnChange = [this] { saveShown(); };
    connect(transitionsList, qOverload<int>(&QComboBox::currentIndexChanged), this, saveOnChange);
    connect(skipSilenceBox, &QCheckBox::toggled, this, saveOnChange);
    connect(tempoLimitBox, qOverload<int>(&QSpinBox::valueChanged), this, saveOnChange);
    connect(returnToTempoBox, &QCheckBox::toggled, this, saveOnChange);
    connect(mixLengthList, qOverload<int>(&QComboBox::currentIndexChanged), this, saveOnChange);
    connect(bassSwapBox, &QCheckBox::toggled, this, saveOnChange);
}

QLabel* MixingConsole::addLabel(const QString& caption, int top)
{
    auto* label = new QLabel(caption, this);
    label->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75));
    // A label sits 30 twips below the top of the control it captions, which is placed at top.
    Twips::place(label, kLeft, top + 30, kListLeft - kLeft, kRowHeight);
    return label;
}

QCheckBox* MixingConsole::addBox(const QString& caption, int top)
{
    auto* box = new QCheckBox(caption, this);
    box->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75));
    ConsoleFrame::showTickBox(*box);
    Twips::place(box, kLeft, top, 5250, kRowHeight);
    return box;
}

void MixingConsole::createControls()
{
    addLabel(kTransitionsCaption, 800);
    transitionsList = new QComboBox(this);
    transitionsList->setObjectName(QStringLiteral("transitionsList"));
    transitionsList->addItems({kOnTheBeat, kClassicFade});
    Twips::place(transitionsList, kListLeft, 800, 2700, 315);

    skipSilenceBox = addBox(kSkipSilenceCaption, 1250);
    skipSilenceBox->setObjectName(QStringLiteral("skipSilenceBox"));

    addLabel(kTempoLimitCaption, 1650);
    tempoLimitBox = new QSpinBox(this);
    tempoLimitBox->setObjectName(QStringLiteral("tempoLimitBox"));
    // The spin box clamps any typed value into 0 to kMostTempoLimitPercent.
    tempoLimitBox->setRange(0, MixingSettings::kMostTempoLimitPercent);
    tempoLimitBox->setSuffix(QStringLiteral(" %"));
    Twips::place(tempoLimitBox, kListLeft, 1650, 1100, 315);

    returnToTempoBox = addBox(kReturnCaption, 2100);
    returnToTempoBox->setObjectName(QStringLiteral("returnToTempoBox"));

    addLabel(kMixLengthCaption, 2500);
    mixLengthList = new QComboBox(this);
    mixLengthList->setObjectName(QStringLiteral("mixLengthList"));
    // The items follow kMixLengths in order, so an item's index is also its index in the array:
    // index 0 is Auto, and index 2 is "8 bars".
    for (const int bars : kMixLengths)
        mixLengthList->addItem(bars == MixingSettings::kAutoLength
                                   ? kAutoLength
                                   : QString::number(bars) + kBarsSuffix);
    Twips::place(mixLengthList, kListLeft, 2500, 1600, 315);

    bassSwapBox = addBox(kBassSwapCaption, 2950);
    bassSwapBox->setObjectName(QStringLiteral("bassSwapBox"));
}

void MixingConsole::load()
{
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(kSectionName); });
    carryOnAfter(windowsLog(), "showing the mixing settings",
                 [&] { showSettings(MixingSettings::read(m_program.store())); });
}

void MixingConsole::showSettings(const MixingSettings& settings)
{
    // Without the blockers, each setter below would call saveShown and save a half-filled set in
    // which the later controls still held old values.
    const QSignalBlocker transitions(transitionsList);
    const QSignalBlocker skip(skipSilenceBox);
    const QSignalBlocker limit(tempoLimitBox);
    const QSignalBlocker back(returnToTempoBox);
    const QSignalBlocker bars(mixLengthList);
    const QSignalBlocker bass(bassSwapBox);
    // Index 0 is "Mix on the beat" and index 1 is "Classic fade", as in createControls.
    transitionsList->setCurrentIndex(settings.onTheBeat ? 0 : 1);
    skipSilenceBox->setChecked(settings.skipSilence);
    tempoLimitBox->setValue(settings.tempoLimitPercent);
    returnToTempoBox->setChecked(settings.returnToPartyTempo);
    // The list index is the position of mixBars in kMixLengths; for example, 8 bars gives index 2.
    const auto length =
        std::find(kMixLengths.begin(), kMixLengths.end(), settings.mixBars) - kMixLengths.begin();
    mixLengthList->setCurrentIndex(static_cast<int>(length));
    bassSwapBox->setChecked(settings.bassSwap);
    // Greying is done here because the blockers stop saveShown, which also greys, from running.
    greyBeatOptions();
}

MixingSettings MixingConsole::shownSettings() const
{
    MixingSettings settings;
    settings.onTheBeat = transitionsList->currentIndex() == 0;
    settings.skipSilence = skipSilenceBox->isChecked();
    settings.tempoLimitPercent = tempoLimitBox->value();
    settings.returnToPartyTempo = returnToTempoBox->isChecked();
    // The chosen index is mapped back to bars through the same array; for example, index 3 gives
    // 16.
    settings.mixBars = kMixLengths.at(static_cast<size_t>(mixLengthList->currentIndex()));
    settings.bassSwap = bassSwapBox->isChecked();
    return settings;
}

void MixingConsole::saveShown()
{
    // Greying comes before the save, so the enabled state follows a transition change even when
    // saving fails.
    greyBeatOptions();
    carryOnAfter(windowsLog(), "saving the mixing settings",
                 [&] { shownSettings().save(m_program.store()); });
}

void MixingConsole::greyBeatOptions()
{
    // When Classic fade is chosen, the other five options are greyed out but keep their values,
    // and shownSettings still reads and saves those values.
    const bool onTheBeat = transitionsList->currentIndex() == 0;
    for (QWidget* option : std::initializer_list<QWidget*>{
             skipSilenceBox, tempoLimitBox, returnToTempoBox, mixLengthList, bassSwapBox})
        option->setEnabled(onTheBeat);
}

void MixingConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void MixingConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The program is reached through a local copy, so nothing of this console is used after it has
    // been unloaded.
    Program& program = m_program;
    program.unload<MixingConsole>();
    ConsoleNavigation::closedByCloseBox(program);
}
