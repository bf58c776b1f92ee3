// The settings window: its controls, laid out in twips.
#include "entry/pemoutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStylePainter>
#include <QTableWidget>

#include "entry/core/reglages.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/cadre.h"
#include "shared/kit/controles.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/limite_saisie.h"
#include "shared/kit/mini_97.h"

using controles::etiquette;
using controles::pose_fond;

namespace {
const QString k_arial = QStringLiteral("Arial");
const QString k_sans_serif = QStringLiteral("MS Sans Serif");
constexpr qint32 k_bleu_titre = 0x000080;
constexpr qint32 k_texte_aide = 0x0040C0;
constexpr qint32 k_fond_saisie = 0xC0FFFF;

// A title bar 315 twips high, centred at the top, filled with the title colour and lettered in
// white.
QLabel *titre(QWidget *parent, const QString &nom, int left, int top, int width, const QString &texte)
{
    QLabel *l = etiquette(parent, nom, left, top, width, 315, texte, parent->font(), Qt::AlignHCenter | Qt::AlignTop);
    controles::fond_opaque(l, k_bleu_titre);
    pose_fond(l, QPalette::WindowText, 0xFFFFFF);
    return l;
}

// A drop-down list drawn like the editable boxes beside it: its entry in a
// field of the box colour, then the arrow button (a plain list shows its entry
// on a grey button face).
class liste_deroulante : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    // Draws the box as an editable one would be drawn, then fills its entry field with the
    // palette's base colour, which liste sets to the entry colour, so this list matches the
    // editable boxes.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionComboBox o;
        initStyleOption(&o);
        o.editable = true;
        p.drawComplexControl(QStyle::CC_ComboBox, o);
        const QRect champ = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
        p.fillRect(champ, palette().base());
        o.editable = false; // the entry is drawn by the list itself
        p.drawControl(QStyle::CE_ComboBoxLabel, o);
    }
};

// Every list is 420 twips high, in the same font and entry colour. An editable list keeps NoInsert
// so typed text never becomes an entry; the others use liste_deroulante.
QComboBox *liste(QWidget *parent, const QString &nom, int left, int top, int width, bool saisie)
{
    QComboBox *c = saisie ? new QComboBox(parent) : new liste_deroulante(parent);
    c->setObjectName(nom);
    c->setGeometry(ecran::geo(left, top, width, 420));
    c->setFont(ecran::police(k_sans_serif, 12));
    c->setEditable(saisie);
    if (saisie)
        c->setInsertPolicy(QComboBox::NoInsert);
    pose_fond(c, QPalette::Base, k_fond_saisie);
    return c;
}

// Designed as a wrapping text in the help colour.
void aide(QLabel *l)
{
    l->setWordWrap(true);
    pose_fond(l, QPalette::WindowText, k_texte_aide);
}
} // namespace

QUrl pemoutils::adresse_aide()
{
    // A failed read is reported but does not stop the method: the empty value goes on to
    // reglages::adresse_aide.
    const Resultat<QString> site = ctx.parametres().lit(k_site_aide);
    if (!site)
        mini_97::echec(ctx, this, site.echec()); // the maker's site then
    return reglages::adresse_aide(site.valeur_ou({}));
}

void pemoutils::ouvre_aide()
{
    // The address stands in the message box's field, where it can be copied.
    const QUrl adresse = adresse_aide();
    // ouvre_adresse is set in the constructor, and only its false result makes the address be
    // offered in a message box.
    if (!ouvre_adresse(adresse))
        (void)mini_97::saisie(ctx, this,
                              QStringLiteral("La page d'aide ne peut pas être ouverte\u00A0: aucun navigateur n'a pu "
                                             "être lancé. Son adresse\u00A0:"),
                              adresse.toString());
}

// The window is frameless and fixed in size. Controls are built before chargement fills them, and
// premiers_reglages runs last so its snapshot holds the loaded values, which sauve compares
// against what the salon typed.
pemoutils::pemoutils(ContexteLivre &contexte, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ctx(contexte)
{
    setObjectName(QStringLiteral("pemoutils"));
    setFont(ecran::police(k_arial, 12));
    controles::fond_opaque(this, 0xFFFFFF);
    setFixedSize(ecran::px(k_zone_largeur), ecran::px(k_zone_hauteur));
    // The default opens the address through the desktop services; the member can be replaced after
    // construction.
    ouvre_adresse = [](const QUrl &u) { return QDesktopServices::openUrl(u); };

    // The red frame of the SMS part lies behind everything.
    Shape1 = new forme(this, QStringLiteral("Shape1"), 7530, 270, 7305, 8535, 0x0000FF);

    cree_heures();
    cree_horloge();
    cree_sms();
    cree_boutons();
    chargement();
    premiers_reglages();
}

void pemoutils::cree_heures()
{
    const QFont f = font();
    Label1 = titre(this, QStringLiteral("Label1"), 390, 330, 5955, QStringLiteral("Paramétrage de l'Pladox"));
    // Each row pairs a label with an hour list, 510 twips below the one before. The list indexes
    // do not follow label order: the closing hour goes to Combo1[2] and the break hour to
    // Combo1[1], the indexes chargement and valeurs use.
    struct Heure {
        int label, combo, top;
        const char *texte;
    };
    static constexpr Heure heures[] = {{0, 0, 1230, "Heure d'ouverture"},
                                       {1, 2, 1740, "Heure de fermeture"},
                                       {2, 1, 2250, "Heure de rupture de l'Pladox"}};
    for (const Heure &h : heures) {
        Label2[size_t(h.label)] = etiquette(this, QStringLiteral("Label2(%1)").arg(h.label), 390, h.top, 4065, 375,
                                            QString::fromUtf8(h.texte), f);
        QComboBox *c = liste(this, QStringLiteral("Combo1(%1)").arg(h.combo), 4500, h.top - 60, 1845, false);
        // There are 24 entries numbered from 0, so an entry's index is its hour and
        // setCurrentIndex with an hour selects it.
        for (int i = 0; i < 24; ++i)
            c->addItem(texte::deux_chiffres(i) + QStringLiteral(" heure"));
        Combo1[size_t(h.combo)] = c;
    }
    Label2[3] = etiquette(this, QStringLiteral("Label2(3)"), 480, 2880, 5805, 1305,
                          QStringLiteral("L'heure de rupture permet de couper l'affichage de l'Pladox pour le "
                                         "visualiser sur les deux pages ouvertes. ( exemple 7h-12h  et 12h-19h) "
                                         "l'heure de rupture est donc 12h"),
                          f);
    aide(Label2[3]);
    Label2[4] = etiquette(this, QStringLiteral("Label2(4)"), 390, 4320, 4065, 375,
                          QStringLiteral("Temps standard pour un rendez-vous"), f);
    Combo2 = liste(this, QStringLiteral("Combo2"), 4500, 4260, 1845, true);
    // The standard length is typed, and it is capped at k_largeur_duree characters.
    limite_saisie::pose(Combo2, reglages::k_largeur_duree);
}

// The two palettes sit 1050 twips apart, hours above minutes; clic_palette picks the hand from
// which palette was pressed.
void pemoutils::cree_horloge()
{
    const QFont f = ecran::police(k_arial, 11.25);
    // Each palette shows its picture from the top left corner and passes its presses to
    // eventFilter, which hands the press position to clic_palette to read a colour there.
    auto palette = [this](const QString &nom, int top) {
        auto *p = new QLabel(this);
        p->setObjectName(nom);
        p->setGeometry(ecran::geo(450, top, 1905, 795));
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        p->setPixmap(icc::lib().Picture1());
        p->installEventFilter(this);
        return p;
    };
    Picture1 = palette(QStringLiteral("Picture1"), 6420);
    Picture2 = palette(QStringLiteral("Picture2"), 7470);
    // Three lines each, and room for a font a little taller than designed.
    Label2[11] =
        etiquette(this, QStringLiteral("Label2(11)"), 2490, 6420, 1575, 1035,
                  QStringLiteral("Couleur de la petite aiguille  (heures) "), f, Qt::AlignRight | Qt::AlignTop);
    Label2[12] =
        etiquette(this, QStringLiteral("Label2(12)"), 2550, 7500, 1575, 1035,
                  QStringLiteral("Couleur de la grande aiguille  (minutes) "), f, Qt::AlignRight | Qt::AlignTop);
    aide(Label2[11]);
    aide(Label2[12]);
    // The colours given here are the same values sel_horloge falls back to when a stored text
    // names no colour.
    aiguilh = new trait(this, QStringLiteral("aiguilh"), 5160, 7830, 4530, 7200, 16, 0x0040C0);
    aiguilm = new trait(this, QStringLiteral("aiguilm"), 6300, 6690, 5220, 7860, 10, 0xC0E0FF);

    // Seven faces sit at the lefts k_gauches_faces lists. The "index" property marks them for
    // eventFilter, where a left-button release inside a face makes that face's index the style.
    for (int i = 0; i < 7; ++i) {
        auto *im = new QLabel(this);
        im->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        im->setGeometry(ecran::geo(k_gauches_faces[size_t(i)], 9300, 1185, 1275));
        im->setScaledContents(true);
        im->setPixmap(icc::lib().horloge(i));
        im->setProperty("index", i);
        im->installEventFilter(this);
        Image1[size_t(i)] = im;
    }
    // The frame starts on face 0: 120 twips to its left, 150 above it and 240 wider. sel_horloge
    // moves it only across, so face 3 at 4860 puts it at 4740.
    Shape2 = new forme(this, QStringLiteral("Shape2"), k_gauches_faces[0] - 120, 9150, 1425, 1575, 0x0080FF);
}

// Builds the reminder part inside the frame Shape1; grise_sms later disables most of these
// controls when the settings cannot be changed.
void pemoutils::cree_sms()
{
    const QFont f = font();
    Label3 = titre(this, QStringLiteral("Label3"), 7770, 330, 6885,
                   QStringLiteral("Module Trelvo (Envoi de sms pour rappel de rendez-vous)"));
    Check1 = new QCheckBox(QStringLiteral("Activer un rappel de rendez vous"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(ecran::geo(7770, 870, 6885, 315));

    Label2[10] =
        etiquette(this, QStringLiteral("Label2(10)"), 7770, 1380, 4065, 375, QStringLiteral("Date d'envoi du SMS"), f);
    // The send-day list is editable. valeurs stores the index findText gives for the text shown,
    // which is -1 for text that matches no entry.
    Combo3 = liste(this, QStringLiteral("Combo3"), 11940, 1320, 2745, true);
    Combo3->addItems({QStringLiteral("Le jour même"), QStringLiteral("la Veille"), QStringLiteral("2 jours avant"),
                      QStringLiteral("3 jours avant")});
    Label2[13] = etiquette(this, QStringLiteral("Label2(13)"), 7800, 1890, 6885, 345,
                           QStringLiteral("Cliquez deux fois pour modifier le décalage du jour de fermeture"), f);

    // Row 0 holds the day names and row 1 the offsets, both filled by chargement. Cells cannot be
    // edited in place: a double click anywhere in a column asks for that column's offset.
    g1 = new QTableWidget(2, 7, this);
    g1->setObjectName(QStringLiteral("g1"));
    g1->setGeometry(ecran::geo(7800, 2250, 6885, 675));
    g1->setFont(ecran::police(k_arial, 11.25));
    g1->horizontalHeader()->hide();
    g1->verticalHeader()->hide();
    g1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g1->setSelectionMode(QAbstractItemView::SingleSelection);
    g1->setFocusPolicy(Qt::NoFocus);
    connect(g1, &QTableWidget::cellDoubleClicked, this, [this](int, int colonne) { saisit_decalage(colonne); });

    Label2[6] = etiquette(this, QStringLiteral("Label2(6)"), 7770, 3240, 5115, 375,
                          QStringLiteral("Nb de minutes avant le rendez-vous"), f);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(ecran::geo(11940, 3210, 1125, 405));
    Text1->setAlignment(Qt::AlignCenter);
    pose_fond(Text1, QPalette::Base, k_fond_saisie);
    // Minutes accept positive whole numbers only, up to k_chiffres_minutes characters.
    limite_saisie::pose(Text1, reglages::k_chiffres_minutes, limite_saisie::Sorte::positif);

    Label2[7] = etiquette(this, QStringLiteral("Label2(7)"), 7770, 3870, 6885, 405,
                          QStringLiteral("Tapez le message en intégrant les codes :"), f);
    // A line of its font high, about the designed middle.
    Label7 = etiquette(this, QStringLiteral("Label7"), 13800, 3960, 795, 345, QStringLiteral("000"),
                       ecran::police(QStringLiteral("Courier New"), 14.25), Qt::AlignCenter);
    // The counter shows 000 until modele_change writes the template's stored length.
    controles::fond_opaque(Label7, 0x000000);
    pose_fond(Label7, QPalette::WindowText, 0xFFFFFF);
    Label2[5] = etiquette(this, QStringLiteral("Label2(5)"), 7770, 4290, 6885, 405,
                          QStringLiteral("#HEU# pour l'heure du rendez-vous"), f);
    Label2[9] = etiquette(this, QStringLiteral("Label2(9)"), 7770, 4680, 6885, 405,
                          QStringLiteral("#DAT# pour la date du rendez-vous"), f);
    Label6 = etiquette(this, QStringLiteral("Label6"), 7740, 5400, 6885, 375,
                       QStringLiteral("Message a envoyer 'max 150 caractères' "), f, Qt::AlignCenter);
    Label6->setFrameShape(QFrame::Box);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(ecran::geo(7740, 5790, 6885, 1185));
    Text2->setTabChangesFocus(true);
    // The template is capped at k_max_modele characters, and each change rewrites Label7 with the
    // length the template would take once stored.
    limite_saisie::pose(Text2, reglages::k_max_modele);
    connect(Text2, &QPlainTextEdit::textChanged, this, &pemoutils::modele_change);

    Label2[8] = etiquette(this, QStringLiteral("Label2(8)"), 7800, 7290, 4875, 1245,
                          QStringLiteral("Si vous n'avez pas encore téléchargé le module d'envoi de SMS cliquez sur "
                                         "l'icône Internet, puis installez et paramètrez Trelvo."),
                          f);
    aide(Label2[8]);
    // The notice stays hidden until grise_sms gives it a text and shows it.
    avis_sms = etiquette(this, QStringLiteral("avis_sms"), 7740, 6990, 6885, 285, {}, ecran::police(k_arial, 9.75),
                         Qt::AlignLeft | Qt::AlignVCenter, 0x0000C0);
    avis_sms->hide();
}

void pemoutils::cree_boutons()
{
    // The help button opens the help page. cree_liste builds the appointment list before the two
    // bottom buttons, which open that list and end the window through fin.
    Image2 = bouton_image(this, QStringLiteral("Image2"), icc::lib().btc(150), QStringLiteral("Internet"), 13560, 7500,
                          1095, 1095);
    connect(Image2, &QPushButton::clicked, this, &pemoutils::ouvre_aide);

    cree_liste();

    Image3 = bouton_image(this, QStringLiteral("Image3"), icc::lib().btc(8), QStringLiteral("Outils"), 12570, 9660,
                          1095, 1095);
    connect(Image3, &QPushButton::clicked, this, &pemoutils::liste_rv);
    command1 = bouton_image(this, QStringLiteral("command1"), icc::lib().btc(11), QStringLiteral("Fin"), 13770, 9660,
                            1095, 1095);
    command1->setToolTip(QStringLiteral("Retour à l'Pladox"));
    connect(command1, &QPushButton::clicked, this, &pemoutils::fin);
}
