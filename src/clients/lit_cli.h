#pragma once
// The client list "Liste des Clients": 14 clients a page, a search text typed on
// the keyboard or on an alphabet pad, and the new-client button ("Créer", which
// only the appointment window offers: the search cannot create a client).
// The current entry is highlighted, on the page shown.
//
// It answers the chosen entry padded or cut to 80 characters, ":" and the client
// number from character 82 (numero_reponse_client), "#CRE#" for a new client,
// "" or 85 blanks for no choice.
#include <QDialog>
#include <QList>
#include <functional>

#include "clients/core/liste_clients.h"

class ContexteLivre;
class QLabel;
class QLineEdit;

class lit_cli : public QDialog
{
    Q_OBJECT
public:
    enum class Creation { offerte, absente }; // whether "Créer" is shown
    explicit lit_cli(ContexteLivre &ctx, QWidget *parent = nullptr, Creation creation = Creation::offerte);

    // Shows the client list modally and answers as above.
    using Reponse = QString;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *, Creation)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent, Creation creation);

    void affiche_liste();
    // The answer given when the window closed (see above).
    const QString &reponse() const { return m_reponse; }
    // The current entry of the filtered list, -1 when none.
    int courant() const { return m_courant; }
    const QList<EntreeClient> &List1() const { return m_List1; }

public slots:
    void reject() override; // no way out but the window's own answers

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Reads every client of the file, the search text applied, none current.
    void charge();
    void recherche_changee();
    // Makes entry k current (-1: none) and shows its page.
    void rend_courant(int k);
    // Shows page p, kept within the list; a current entry moves to its first row.
    void tourne(int p);
    void touche_pad(int j);
    void clic_ligne(int i);
    void repond(const QString &reponse);
    void repond_entree(int k);
    void nouveau_client();

    ContexteLivre &ctx;
    QString m_reponse;
    QList<EntreeClient> m_List2;
    QList<EntreeClient> m_List1;
    int m_courant = -1;
    QList<QLabel *> m_zlis;
    QList<QLabel *> m_lisbar;
    QLineEdit *m_Text1;
};
