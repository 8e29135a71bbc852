-- Counters are drawn through numerapoliza (voucher numbers and
-- references) and siguientefoliocaja (a series' folios) alone, each
-- locking its row to the end of the drawing transaction; a posting of
-- many receipts draws a run at once. These kept a batch's counters in a
-- session setting.
drop function if exists enlotecontadores();
drop function if exists valorenlote(text);
drop function if exists guardaenlote(text, bigint);
drop function if exists contadoresenlote();
