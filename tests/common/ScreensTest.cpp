// The screen registry with two small screens of its own: built on first use,
// once; asked about or torn down without being built.
#include "common/ui/Screens.h"
#include "common/ui/WindowKit.h"
#include "support/LateEvents.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {

struct Traccia
{
    int costruiti = 0;
    bool vistoDuranteCostruzione = true;
    bool secondoDalDistruttore = true;
};
Traccia traccia;

class TfrmUno : public QWidget
{
public:
    TfrmUno();
    ~TfrmUno() override;
};

class TfrmDue : public QWidget
{
public:
    TfrmDue() { setObjectName(QStringLiteral("frmDue")); }
};

// A plain screen whose box handles its focus-out; it counts the handler
// calls made once its own destructor has run.
class TfrmTre : public QWidget
{
public:
    static inline bool gone = false;
    static inline int lateCalls = 0;

    TfrmTre()
    {
        setObjectName(QStringLiteral("frmTre"));
        testsupport::boxesWatchingLateEvents(this, box, other, gone, lateCalls);
    }
    ~TfrmTre() override { gone = true; }

    QLineEdit *box = nullptr;
    QLineEdit *other = nullptr;
};

screens::Screen<TfrmUno> frmUno{"frmUno"};
screens::Screen<TfrmDue> frmDue{"frmDue"};
screens::Screen<TfrmTre> frmTre{"frmTre"};

TfrmUno::TfrmUno()
{
    setObjectName(QStringLiteral("frmUno"));
    ++traccia.costruiti;
    // Its own name gives no screen yet (and builds no second one).
    traccia.vistoDuranteCostruzione = frmUno != nullptr;
}

TfrmUno::~TfrmUno()
{
    traccia.secondoDalDistruttore = frmDue != nullptr;
    if (frmUno == this)
        frmUno = nullptr;
}

class ScreenRegistry : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        traccia = {};
        screens::declare(frmUno);
        screens::declare(frmDue);
    }
    void TearDown() override
    {
        destroyScreens();
        RotalisTest::TearDown();
    }
};

} // namespace

TEST_F(ScreenRegistry, AScreenIsBuiltOnceOnFirstUseByEveryWayOfReachingIt)
{
    EXPECT_TRUE(builtScreens().empty());
    EXPECT_EQ(frmUno.built(), nullptr);
    // Asking whether a window is the screen builds nothing.
    TfrmDue altra;
    EXPECT_FALSE(frmDue == &altra);
    EXPECT_TRUE(builtScreens().empty());

    EXPECT_TRUE(frmUno); // builds it
    EXPECT_FALSE(traccia.vistoDuranteCostruzione);
    TfrmUno *uno = frmUno;
    EXPECT_EQ(screenByName("frmUno"), uno);
    EXPECT_EQ(frmUno.operator->(), uno);
    EXPECT_EQ(traccia.costruiti, 1);
    EXPECT_EQ(builtScreens(), std::vector<QWidget *>{uno});

    // By name, and every screen: the other one is built then, in order.
    EXPECT_EQ(screenByName("frmNessuno"), nullptr);
    QWidget *due = screenByName("frmDue");
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(allScreens(), (std::vector<QWidget *>{uno, due}));
    EXPECT_EQ(traccia.costruiti, 1);
}

TEST_F(ScreenRegistry, DestroyingDeletesTheBuiltScreensOnlyAndBuildsNone)
{
    TfrmUno *uno = frmUno;
    QPointer<TfrmUno> guardia(uno);
    destroyScreens();
    EXPECT_TRUE(guardia.isNull());
    EXPECT_EQ(frmUno.built(), nullptr);
    // The destructor asked for the other screen: none was built for it.
    EXPECT_FALSE(traccia.secondoDalDistruttore);
    EXPECT_EQ(frmDue.built(), nullptr);
    EXPECT_TRUE(builtScreens().empty());

    // A window put in place by its owner stays its owner's; one deleted by
    // someone else is not deleted again.
    auto *mia = new TfrmDue;
    frmDue = mia;
    QPointer<TfrmDue> miaGuardia(mia);
    delete static_cast<TfrmUno *>(frmUno);
    EXPECT_EQ(frmUno.built(), nullptr);
    destroyScreens();
    EXPECT_FALSE(miaGuardia.isNull());
    EXPECT_EQ(frmDue.built(), mia);
    delete mia;
    EXPECT_EQ(frmDue.built(), nullptr);
}

// Quitting with the focus in a box of a plain screen: Qt takes the focus away
// from the base class's destructor, when the screen's own part is gone; none
// of its handlers may run then.
TEST_F(ScreenRegistry, NoHandlerOfAScreenRunsOnceItsDestructorHasBegun)
{
    screens::declare(frmTre);
    TfrmTre *tre = frmTre;
    tre->show();
    QApplication::setActiveWindow(tre);
    tre->box->setFocus();
    ASSERT_TRUE(tre->box->hasFocus());
    TfrmTre::lateCalls = 0;
    destroyScreens();
    EXPECT_EQ(TfrmTre::lateCalls, 0);
    TfrmTre::gone = false;
}
