// The typed appointment on a record of any bytes: its key parsed into day,
// start and end, its day line, and every reading the windows make of it (board
// line, hover and box texts, the appointment window's text and times, the clock
// hands, the day view's place, the search line). Checked: the key's parts are
// where the key puts them, a day parsed gives the key's day back, the day line
// and the search line carry the key, the entry number and the staff number.
//
// The same bytes with the two records after them, as an appointment and as a
// note read by a window (the first), wanted by the salon (the second) and held
// by the file when the window writes (the third), go through the three-way
// rule of a window's write. Checked: what it writes keeps the file's bytes
// outside the window's fields; what neither side changed is written as the
// file holds it; a field is asked about only when both changed it; once the
// salon accepts, a file that stays the same is written without another question.
//
// Choices: the entry number (4 bytes), the staff member (1); then the record's
// bytes (512, zeros after the input's end), and the two others.
#include "book/core/geo_jour.h"
#include "book/core/pemro11_journee.h"
#include "book/core/recherche.h"
#include "entry/core/horloge.h"
#include "entry/core/sauve_rv.h"
#include "entry/core/temps_rv.h"
#include "fuzz_support.h"
#include "shared/core/releve.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/temps.h"

namespace {

constexpr size_t k_choix = taille_choix::rendez_vous;
using namespace fiche_rv;

// The bytes of the appointment record that no window writes.
bool hors_champs_egaux(const Enreg &a, const Enreg &b)
{
    const QByteArray &x = a.octets(), &y = b.octets();
    return x.mid(rv_long1.offset, rv_duree.offset - rv_long1.offset)
               == y.mid(rv_long1.offset, rv_duree.offset - rv_long1.offset)
           && x.mid(rv_long9.offset, rv_cle_sms.offset - rv_long9.offset)
                  == y.mid(rv_long9.offset, rv_cle_sms.offset - rv_long9.offset)
           && x.mid(rv_fin.offset) == y.mid(rv_fin.offset);
}

void trois_versions(const Releve &lecture, const Enreg &voulu, const Enreg &maintenant)
{
    using Acte = Releve::Acte;
    using Etat = Releve::Etat;
    for (Acte a : {Acte::enregistre, Acte::efface, Acte::deplace}) {
        const Releve::Ecart e = lecture.compare(voulu, maintenant, a);
        EXIGE(e.maintenant.octets() == maintenant.octets());
        const Enreg &salon = a == Acte::deplace ? lecture.lu() : voulu; // a move writes nothing of its own here
        EXIGE(hors_champs_egaux(e.a_ecrire, e.nouvelle_entree ? salon : maintenant));
        for (const QString &n : e.conflits)
            EXIGE(e.hote.contains(n));
        EXIGE(e.inchange() == e.message.isEmpty());
        if (a == Acte::enregistre && e.etat == Etat::conflit)
            EXIGE(!e.conflits.isEmpty());
        // Once accepted, the same file asks nothing more.
        if (a != Acte::deplace && !e.inchange() && e.etat != Etat::parti && !e.nouvelle_entree) {
            Releve suite = lecture;
            suite.accepte(e);
            const Releve::Ecart f = suite.compare(e.a_ecrire, maintenant, a);
            EXIGE(f.inchange() && f.hote.isEmpty());
        }
    }
    // The file as read: nothing of the other program. The salon's record as
    // read: nothing of the salon's, what the file holds written as it is.
    const Releve::Ecart rien = lecture.compare(voulu, lecture.lu());
    EXIGE(rien.inchange() && rien.hote.isEmpty() && rien.conflits.isEmpty());
    const Releve::Ecart hote = lecture.compare(lecture.lu(), maintenant);
    EXIGE(hote.conflits.isEmpty());
    if (hote.inchange()) {
        // The day of the year aside, which the window writes from the day it
        // leaves the key on.
        Enreg attendu = maintenant;
        attendu.setEntier(rv_jour_an, lecture.lu().entier(rv_jour_an));
        EXIGE(hote.a_ecrire.octets() == maintenant.octets() || hote.a_ecrire.octets() == attendu.octets());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    const qint64 numero = qint64(quint32(e.choix.entier())) % 1'000'000;
    const int collab = e.choix.octet() % 21;
    const Enreg enreg(longueur, e.fichier);
    const RendezVous rv = RendezVous::depuis(enreg.octets().constData(), numero);
    const RendezVous rv2 = RendezVous::depuis(enreg, numero);
    EXIGE(rv.cle == rv2.cle && rv.texte == rv2.texte && rv.couleur == rv2.couleur);

    EXIGE(rv.cle.size() == rv_cle.largeur && rv.texte.size() == rv_texte.largeur);
    EXIGE(rv.jour == rv.cle.left(6) && rv.debut == rv.cle.mid(7, 5) && rv.fin == rv.cle.mid(13, 5));
    EXIGE(rv.debut_centiemes == heure_en_centiemes(rv.debut) && rv.fin_centiemes == heure_en_centiemes(rv.fin));
    EXIGE(rv.cle == enreg.texte(rv_cle) && rv.cle_sms == enreg.texte(rv_cle_sms));
    EXIGE(rv.duree == enreg.entier(rv_duree) && rv.client == enreg.entier(rv_client));
    EXIGE(rv.cadre == enreg.entier(rv_cadre) && rv.couleur == enreg.entier(rv_couleur));
    const QDate d = rv.date();
    EXIGE(!d.isValid() || cle_jour(d) == rv.jour);
    EXIGE(rv.encadre() == QString::number(rv.cadre).startsWith(u'1'));
    const QString ligne = rv.ligne_jour();
    EXIGE(ligne.startsWith(rv.cle.left(19) + QString::number(numero).rightJustified(6, u'0') + u':'));
    EXIGE(ligne.endsWith(u':' + QString::number(rv.couleur)));

    (void)planning::ligne(rv, 1);
    (void)planning::texte_survol(rv);
    (void)planning::texte_case(rv.texte);
    (void)rv_fichier::texte_affiche(rv.texte);
    const QString hd = rv.debut.left(2), md = rv.debut.mid(3, 2), hf = rv.fin.left(2), mf = rv.fin.mid(3, 2);
    (void)temps_rv::calcul_duree(hd, md, hf, mf);
    (void)temps_rv::refus_heures(hd, md, hf, mf);
    (void)temps_rv::calcul_fin(hd, md, QString::number(rv.duree), 20);
    (void)horloge::ajuste_heure(hd, md);
    table_geo g{};
    geo_jour::pose_jour(g, 7, 12, 19);
    const float echelle = geo_jour::calcule(g, geo_jour::matin);
    const QVector<grille_rv::Case> c =
        grille_rv::dispose(geo_jour::plage(g, geo_jour::matin),
                           {geo_jour::etendue(g, geo_jour::matin, echelle, rv.debut, rv.fin)}, 845, 5310);
    for (const grille_rv::Case &k : c)
        EXIGE(k.bas > k.haut);

    const QString l = recherche::ligne_rech(rv.cle, collab, int(numero), rv.texte);
    EXIGE(recherche::collab(l) == collab && recherche::numero(l) == numero);
    EXIGE(recherche::date(l) == d);
    EXIGE(recherche::col_texte(l).endsWith(u' '));

    const Enreg voulu(longueur, e.fichier.mid(longueur)), maintenant(longueur, e.fichier.mid(2 * longueur));
    trois_versions(Releve::rendez_vous(numero, enreg), voulu, maintenant);
    trois_versions(Releve::note(numero, enreg), voulu, maintenant);
    return 0;
}
