#pragma once
// A fixed-length record held as its bytes, with typed access to its fields.
// Each record type describes its fields once, in a namespace of its own below.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "shared/core/texte.h"

struct ChampTexte {
    int offset;
    int largeur;
};
struct ChampEntier { // signed, little-endian, 2 or 4 bytes
    int offset;
    int taille = 4;
};

// A text field's characters as stored (NUL bytes read as blanks).
inline QString enreg_texte(QByteArrayView octets)
{
    return texte::decode_blancs(octets);
}
// A signed little-endian integer field of the record at `octets`.
inline qint32 enreg_entier(const char *octets, ChampEntier c)
{
    const auto *p = reinterpret_cast<const uchar *>(octets) + c.offset;
    return c.taille == 2 ? qint32(qFromLittleEndian<qint16>(p)) : qFromLittleEndian<qint32>(p);
}
// Stores bytes already in the code page in a text field of the record at
// `octets`: the first w bytes, padded with spaces.
inline void enreg_pose_texte(char *octets, ChampTexte c, QByteArrayView v)
{
    const qsizetype n = std::min<qsizetype>(v.size(), c.largeur);
    if (n > 0)
        std::memcpy(octets + c.offset, v.data(), size_t(n));
    std::memset(octets + c.offset + n, ' ', size_t(c.largeur - n));
}
inline void enreg_pose_entier(char *octets, ChampEntier c, qint32 v)
{
    auto *p = reinterpret_cast<uchar *>(octets) + c.offset;
    if (c.taille == 2)
        qToLittleEndian<qint16>(qint16(v), p);
    else
        qToLittleEndian<qint32>(v, p);
}

class Enreg
{
public:
    explicit Enreg(int longueur = 0) : m_octets(longueur, '\0') {}
    Enreg(int longueur, const QByteArray &octets) : m_octets(octets.left(longueur))
    {
        if (m_octets.size() < longueur)
            m_octets.append(QByteArray(longueur - m_octets.size(), '\0'));
    }

    int longueur() const { return int(m_octets.size()); }
    const QByteArray &octets() const { return m_octets; }
    void efface() { m_octets.fill('\0'); }

    // All w characters of the field; NUL bytes read as blanks.
    QString texte(ChampTexte c) const
    {
        return enreg_texte(QByteArrayView(m_octets.constData() + c.offset, c.largeur));
    }
    // Stores the first w characters, padded with spaces.
    void setTexte(ChampTexte c, const QString &v) { enreg_pose_texte(m_octets.data(), c, texte::encode(v)); }
    // The field's bytes as they stand (NUL bytes too), and bytes already in the
    // code page stored as setTexte() stores text.
    QByteArray octets(ChampTexte c) const { return m_octets.mid(c.offset, c.largeur); }
    void setOctets(ChampTexte c, QByteArrayView v) { enreg_pose_texte(m_octets.data(), c, v); }
    qint32 entier(ChampEntier c) const { return enreg_entier(m_octets.constData(), c); }
    void setEntier(ChampEntier c, qint32 v) { enreg_pose_entier(m_octets.data(), c, v); }
    void setOctets(int offset, const QByteArray &b)
    {
        std::memcpy(m_octets.data() + offset, b.constData(), size_t(b.size()));
    }

private:
    QByteArray m_octets;
};

// The system colour references a record may hold instead of a colour (top bit
// set, the system colour's index in the low byte).
namespace couleur_systeme {
inline constexpr qint32 fond_fenetre = qint32(0x80000005u);
inline constexpr qint32 texte_fenetre = qint32(0x80000008u);
} // namespace couleur_systeme

// Appointment and week-note record of "qo_r####.wdo" and "qo_a####.wdo".
namespace fiche_rv {
inline constexpr int longueur = 512;
inline constexpr ChampTexte rv_cle{0, 20};
inline constexpr ChampTexte rv_texte{20, 402};
inline constexpr ChampEntier rv_long1{422};
inline constexpr ChampEntier rv_long2{426};
inline constexpr ChampEntier rv_long3{430};
inline constexpr ChampEntier rv_duree{434};
inline constexpr ChampEntier rv_client{438};
inline constexpr ChampEntier rv_jour_an{442};
inline constexpr ChampEntier rv_couleur{446};
inline constexpr ChampEntier rv_cadre{450};
inline constexpr ChampEntier rv_long9{454};
inline constexpr ChampEntier rv_long10{458};
inline constexpr ChampEntier rv_long11{462};
inline constexpr ChampEntier rv_nombre{466};
inline constexpr ChampTexte rv_libre{470, 20};
inline constexpr ChampTexte rv_cle_sms{490, 20};
inline constexpr ChampTexte rv_fin{510, 2};
// A blank entry: texts empty, every integer 0, ended by carriage return and line feed.
inline Enreg vierge()
{
    Enreg e(longueur);
    e.setTexte(rv_cle, {});
    e.setTexte(rv_texte, {});
    e.setTexte(rv_libre, {});
    e.setTexte(rv_cle_sms, {});
    e.setOctets(rv_fin.offset, QByteArray("\r\n", 2));
    return e;
}
} // namespace fiche_rv

// Record of the parameter store WPEMR_IA.WDO.
namespace fiche_param {
inline constexpr int longueur = 144;
inline constexpr ChampTexte par_valeur{0, 106};
inline constexpr ChampEntier par_long1{106};
inline constexpr ChampEntier par_nombre{110};
inline constexpr ChampEntier par_long3{114};
inline constexpr ChampTexte par_cle{118, 25};
inline constexpr ChampTexte par_libre{143, 1};
} // namespace fiche_param

// Record of the exchange file W_intlog.wdo and of the card file wrv181ff.wdo.
namespace fiche_intlog {
inline constexpr int longueur = 128;
inline constexpr ChampTexte il_cle{0, 15};
inline constexpr ChampTexte il_libre1{15, 8};
inline constexpr ChampTexte il_valeur{23, 40};
inline constexpr ChampTexte il_libre2{63, 1};
inline constexpr ChampTexte il_libre3{64, 60};
inline constexpr ChampEntier il_nombre{124};
} // namespace fiche_intlog

// 20-character record of w_cai020.wdo and winit20v.wdo.
namespace fiche_init20 {
inline constexpr int longueur = 20;
inline constexpr ChampTexte i20_texte{0, 20};
} // namespace fiche_init20

// Record of the services file w_arr104.wdo (written by the host program).
namespace fiche_arr {
inline constexpr int longueur = 256;
inline constexpr ChampTexte arr_nom{15, 40};
inline constexpr ChampEntier arr_nombre{105};
inline constexpr ChampTexte arr_detail{113, 101};
} // namespace fiche_arr

// Client record of W_CAI038.WDO, shared with the host program. Record 1 holds in
// cli_nombre the number of the last client created; client n is record n + 1.
namespace fiche_client {
inline constexpr int longueur = 1024;
inline constexpr ChampTexte cli_code{0, 15};
inline constexpr ChampTexte cli_nom{15, 40};
inline constexpr ChampTexte cli_adr1{55, 40};
inline constexpr ChampTexte cli_adr2{95, 40};
inline constexpr ChampTexte cli_ville{135, 40};
inline constexpr ChampTexte cli_texte1{175, 30};
inline constexpr ChampTexte cli_tel{205, 15};
inline constexpr ChampTexte cli_texte2{220, 15};
inline constexpr ChampTexte cli_texte3{235, 15};
inline constexpr ChampEntier cli_long1{250};
inline constexpr ChampEntier cli_nombre{254};
inline constexpr ChampEntier cli_entier1{258, 2};
inline constexpr ChampTexte cli_texte4{260, 5};
inline constexpr ChampTexte cli_texte5{265, 5};
inline constexpr ChampEntier cli_long2{270};
inline constexpr ChampEntier cli_long3{274};
inline constexpr ChampEntier cli_long4{278};
inline constexpr ChampEntier cli_long5{282};
inline constexpr ChampTexte cli_texte6{286, 18};
inline constexpr ChampTexte cli_divers1{304, 126};
inline constexpr ChampEntier cli_categ{430, 2};
inline constexpr ChampTexte cli_texte7{432, 250};
inline constexpr ChampTexte cli_divers2{682, 62};
inline constexpr ChampTexte cli_texte8{744, 280};
// The parts of the two host fields that the client card owns.
inline constexpr ChampTexte cli_titre{cli_divers1.offset + 70, 15}; // characters 71-85
inline constexpr ChampTexte cli_naiss{cli_divers2.offset, 10};      // characters 1-10
} // namespace fiche_client

// Record of the SMS queue wmesanev.wdo, shared with the SMS-sending module.
namespace fiche_sms {
inline constexpr int longueur = 512;
inline constexpr ChampTexte texte_sms{0, 502};
inline constexpr ChampEntier nb_sms{502};   // record 1: messages ever queued
inline constexpr ChampEntier etat_sms{506}; // 0 queued, 3 cancelled by the SMS manager
inline constexpr ChampTexte fin_ligne{510, 2};
// Parts of the message line (texte_sms), as fields of the record.
inline constexpr ChampTexte ligne_moment{0, 12};    // send day yyyymmdd, hour, minute
inline constexpr ChampTexte ligne_mobile{19, 15};   // the mobile number as typed
inline constexpr ChampTexte ligne_cle{49, 20};      // the reminder key
inline constexpr ChampTexte ligne_minute{69, 5};    // send minute of the day
inline constexpr ChampTexte ligne_date{79, 10};     // send day dd/mm/yyyy
inline constexpr ChampTexte ligne_envoi{79, 18};    // dd/mm/yyyy, three blanks, hh:mm
inline constexpr ChampTexte ligne_heure{92, 5};     // send time hh:mm
inline constexpr ChampTexte ligne_message{99, 150}; // the message
} // namespace fiche_sms
