// The main window's design: the form's own texts, font faces, sizes and colours, and the small
// helpers that set up its controls; shared by the files of TForm1.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <array>

namespace talvernix::form {

// The window's own texts (UTF-8).
constexpr const char* kWindowCaption = "Talvernix   <2026Morlaquent 1.1>　";
constexpr const char* kLabelWebText = "Webサイトからデータを取得してください";
constexpr const char* kLabel7Text = "メニュー： [File]-[Webサイトを開く]を実行";
constexpr const char* kLblDispContText = "結果表示";
constexpr const char* kGroupBox1Text = "表示グループ";
constexpr const char* kRadioGroup1Text = "表示レイアウト";
constexpr const char* kRadioButton1Text = "4 x 1 （縦）";
constexpr const char* kRadioButton2Text = "2 x 2 （タイル）";
constexpr const char* kButton3Text = "画面更新";
constexpr const char* kButton3Hint = "画面に合わせて表を最適化";
constexpr const char* kLatestTablesText = "最新";
constexpr const char* kAsOfBoxHint = "その節が終わった時点の表と図（最新：すべての試合）";
constexpr const char* kCategoryJ1Text = "J1";
constexpr const char* kCategoryJ2J3Text = "J2･J3";
constexpr const char* kButton4Text = "確認";
constexpr const char* kLabel5Text = "Webサイトを貼り付ける";
constexpr const char* kButton1Text = "貼付け";
constexpr const char* kButton2Text = "キャンセル";
constexpr const char* kOpenFailedText = "OPEN不可";
constexpr const char* kSelectTableFirst = "表をクリックしてから再実行";
constexpr const char* kNoTableSelected = "表が未選択";
constexpr const char* kDataNotReadable = "試合データファイルを読み込めません\n";
constexpr std::array<const char*, 4> kDesignGroupNames{"East-A", "East-B", "West-A", "West-B"};
constexpr std::array<const char*, 4> kJ2J3GroupNames{"EAST-A", "EAST-B", "WEST-A", "WEST-B"};
constexpr std::array<const char*, 4> kJ1GroupNames{"J1 EAST", "J1 WEST", "", ""};

// Font faces of the form.
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kMeiryo = "メイリオ";
constexpr const char* kTahoma = "Tahoma";

// Design sizes.
constexpr int kClientWidth = 1430;
constexpr int kClientHeight = 1046;
constexpr int kPanel1Height = 69;
// A narrow window puts the tool strip's controls from this left edge on onto a second row,
// starting there at kToolStripSecondRowLeft.
constexpr int kToolStripWrapLeft = 600;
constexpr int kToolStripSecondRowLeft = 8;
constexpr int kLmessHeight = 16;
constexpr int kPanel11Height = 48;
constexpr int kGridRowHeight = 22;
constexpr int kGridFontSize = 19;

// Colours.
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kPurple(128, 0, 128);
inline const QColor kBtnHighlight(255, 255, 255);
inline const QColor kMoneyGreen(192, 220, 192);
inline const QColor kPanel1Colour(230, 230, 240);
inline const QColor kHeaderColour(230, 230, 223);
inline const QColor kSelectedHeaderColour(230, 200, 100);
inline const QColor kFrameColour(220, 235, 223);

inline QString qt(const char* utf8Text) {
  return QString::fromUtf8(utf8Text);
}

inline void setBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

inline void setTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  w->setPalette(p);
}

template <typename W>
inline W* named(W* w, const char* name) {
  w->setObjectName(qt(name));
  return w;
}

inline QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const QFont& font,
                         int x, int y) {
  auto* label = named(new QLabel(qt(text), parent), name);
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

inline void setLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

constexpr int kTitleTop = 11;
constexpr int kTitlePixels = 21;
constexpr int kSmallestTitlePixels = 12;

// The view's title at its design size, or smaller where a long one (a chosen matchday's) would
// run under the control that starts at `right`; centred on the design size's line.
inline void setTitleText(QLabel* title, const QString& text, int right) {
  QFont font = title->font();
  font.setPixelSize(kTitlePixels);
  const int designHeight = QFontMetrics(font).height();
  while (font.pixelSize() > kSmallestTitlePixels &&
         title->x() + QFontMetrics(font).horizontalAdvance(text) >= right)
    font.setPixelSize(font.pixelSize() - 1);
  title->setFont(font);
  title->move(title->x(), kTitleTop + (designHeight - QFontMetrics(font).height()) / 2);
  setLabelText(title, text);
}

}  // namespace talvernix::form
